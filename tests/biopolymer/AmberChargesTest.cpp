/*
 * Checks the partial charges handed out per atom key, first against values written here and then
 * against GROMACS' ff94 residue files. An atom goes through FindAmberType to an AmberTypeEntry,
 * through AmberChargeKey to a key such as 13, 13N or 13C, and through FindAmberCharge to the
 * charge as text. ReadRtp turns a library file into atom lists per residue, and TableName
 * translates the library's atom names so that both sides can be compared. The library test skips
 * itself where the residue file is not installed; the other two need no files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "biopolymer/AmberCharges.h"
#include "biopolymer/AmberTypeTable.h"

namespace vexel {
namespace {

TEST(AmberCharges, TellingKeysGiveTheirCharges) {
    const struct {
        const char* Key;
        const char* Charge;
    } cases[] = {
        {"1", "-0.4157"},    {"3", "0.5973"},     {"13", "-0.1825"},  {"13N", "-0.0597"}, {"13C", "-0.2093"},
        {"14N", "0.0300"},   {"14C", "0.0764"},   {"256N", "-1.0031"}, {"256C", "-0.9574"}, {"96", "-0.2548"},
        {"106", "0.0391"},   {"407", "0.3120"},   {"410", "-0.0120"}, {"411", "0.1000"},  {"101N", "-0.1150"},
        {"104N", "0.1000"},  {"555", "-0.2802"},  {"559", "0.0776"},  {"166", "0.1212"},  {"215", "0.0880"},
        {"355", "0.0895"},   {"435", "0.1047"},   {"505", "-0.7855"}, {"583", "0.1115"},  {"95", "-0.1081"},
        {"403", "0.0922"},   {"95N", "-0.0984"},  {"549", "-0.3821"}, {"95C", "-0.0529"}, {"33N", "-0.0244"},
        {"40N", "0.0980"},   {"2001", "-0.8340"}, {"2002", "0.4170"},
    };
    for (const auto& c : cases) {
        const std::string* q = FindAmberCharge(c.Key);
        ASSERT_NE(q, nullptr) << c.Key;
        EXPECT_EQ(*q, c.Charge) << c.Key;
    }
    // Lookup is by exact text: blanks, a leading zero or a lower-case n give null. 304, 490, 638
    // and 2003 lie just past the ends of the numbered ranges, and 106N is absent although 106 has
    // a charge.
    for (const char* missing : {"", "13n", " 13", "13 ", "013", "105N", "106N", "304", "490", "638", "2003"})
        EXPECT_EQ(FindAmberCharge(missing), nullptr) << "'" << missing << "'";
    // Unknown keys give empty strings in their own place, so the result stays parallel to the
    // input.
    EXPECT_EQ(Convert2PartialCharge({"1", "", "13n", "2002"}),
              (std::vector<std::string>{"-0.4157", "", "", "0.4170"}));
}

TEST(AmberCharges, KeysAreTheDescribedRangesAndEveryTypedEntryHasOne) {
    const std::vector<std::string> keys = AmberChargeKeys();
    const std::set<std::string> unique(keys.begin(), keys.end());
    // 303 plain keys, 140 and 137 backbone keys of the N and C termini, 164 and 166 suffixed
    // side-chain keys and the two water keys 2001 and 2002 make 912. The water keys fall into none
    // of the counters below.
    EXPECT_EQ(keys.size(), 912u);
    EXPECT_EQ(unique.size(), keys.size());
    int plain = 0, nBackbone = 0, cBackbone = 0, nSide = 0, cSide = 0;
    for (const std::string& k : keys) {
        // The suffix is looked at before the number, since stoi would read 13N and 13C as 13 and
        // count them as plain keys.
        if (k.back() == 'N') ++nSide;
        else if (k.back() == 'C') ++cSide;
        else {
            const int v = std::stoi(k);
            plain += v <= 303;
            nBackbone += v >= 350 && v <= 489;
            cBackbone += v >= 501 && v <= 637;
        }
    }
    EXPECT_EQ(plain, 303);
    EXPECT_EQ(nBackbone, 140);
    EXPECT_EQ(cBackbone, 137);
    EXPECT_EQ(nSide, 164);
    EXPECT_EQ(cSide, 166);
    // The typing reaches every key, and every key it gives has a charge.
    std::set<std::string> reached;
    for (const char t : {'-', 'N', 'C'})
        for (const AmberTypeEntry* e : AmberTypeEntries(t)) {
            const std::string key = AmberChargeKey(*e);
            EXPECT_NE(FindAmberCharge(key), nullptr) << key;
            reached.insert(key);
        }
    // Equality works both ways: it fails on a listed key that no entry leads to as well as on an
    // entry whose key is not listed.
    EXPECT_EQ(reached, unique);
}

// ---- The ff94 residues of GROMACS' amber94 port, where installed ----

struct RtpAtom {
    std::string Name, Type;
    double Charge;
};

// Collects the atoms of each residue from its atoms section. A file that cannot be opened gives an
// empty map, and a residue enters the map only with its first readable atom.
std::map<std::string, std::vector<RtpAtom>> ReadRtp(const std::string& path) {
    std::map<std::string, std::vector<RtpAtom>> residues;
    std::ifstream in(path);
    std::string line, residue, section;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find(';'));
        const size_t open = line.find('[');
        if (open != std::string::npos) {
            // For "[ ALA ]" the brackets are at 0 and 6, so five characters, " ALA ", are taken
            // and then trimmed to "ALA".
            std::string name = line.substr(open + 1, line.find(']') - open - 1);
            name.erase(0, name.find_first_not_of(' '));
            name.erase(name.find_last_not_of(' ') + 1);
            // Only these names are sections; any other bracketed name starts a residue. A section
            // name absent from this list would be taken for a residue and end the current one.
            if (name == "atoms" || name == "bonds" || name == "impropers" || name == "dihedrals" ||
                name == "angles" || name == "bondedtypes") {
                section = name;
            } else {
                residue = name;
                // Forgets the previous residue's section, so that nothing is read as an atom
                // before the new residue's own atoms header.
                section.clear();
            }
            continue;
        }
        if (section != "atoms" || residue.empty()) continue;
        std::istringstream fields(line);
        RtpAtom a;
        // Blank lines, lines with fewer than three fields and lines without a readable charge fail
        // the extraction and are dropped; further columns are ignored.
        if (fields >> a.Name >> a.Type >> a.Charge) residues[residue].push_back(a);
    }
    return residues;
}

// Rtp is the library name without its terminus prefix, and Net the charge of the residue inside a
// chain, before a terminus adds its own.
struct Variant {
    AmberBlock Block;
    const char* Rtp;
    int Net;
};

const Variant kVariants[] = {
    {AmberBlock::GLY, "GLY", 0}, {AmberBlock::ALA, "ALA", 0}, {AmberBlock::VAL, "VAL", 0},
    {AmberBlock::LEU, "LEU", 0}, {AmberBlock::ILE, "ILE", 0}, {AmberBlock::SER, "SER", 0},
    {AmberBlock::THR, "THR", 0}, {AmberBlock::CYS, "CYS", 0}, {AmberBlock::CYX, "CYX", 0},
    {AmberBlock::PRO, "PRO", 0}, {AmberBlock::PHE, "PHE", 0}, {AmberBlock::TYR, "TYR", 0},
    {AmberBlock::TRP, "TRP", 0}, {AmberBlock::HIP, "HIP", 1}, {AmberBlock::HID, "HID", 0},
    {AmberBlock::HIE, "HIE", 0}, {AmberBlock::ASP, "ASP", -1}, {AmberBlock::ASN, "ASN", 0},
    {AmberBlock::GLU, "GLU", -1}, {AmberBlock::GLN, "GLN", 0}, {AmberBlock::MET, "MET", 0},
    {AmberBlock::LYS, "LYS", 1}, {AmberBlock::ARG, "ARG", 1},
};

// The name the typing reads for an atom of the libraries: hydrogens without their numbering
// digit, the amine hydrogens as H, both carboxylate oxygens as O.
std::string TableName(AmberBlock block, char terminus, const std::string& rtpName) {
    if (rtpName == "OC1" || rtpName == "OC2") return "O";
    if (terminus == 'N' && (rtpName == "H1" || rtpName == "H2" || rtpName == "H3")) return "H";
    if (block == AmberBlock::ILE && rtpName == "CD") return "CD1";
    if (block == AmberBlock::ILE && rtpName.rfind("HD", 0) == 0) return "HD1";
    // A name the table holds as it stands keeps its digit; otherwise the last character goes, so
    // HB2 becomes HB when the table has no HB2. The cases above have to return first, or HD2 of
    // ILE could be cut to HD.
    if (FindAmberType(terminus, block, rtpName)) return rtpName;
    return rtpName.substr(0, rtpName.size() - 1);
}

// Whole ten-thousandths make sums and comparisons exact where doubles would gather rounding
// errors: -0.4157 becomes -4157.
long TenThousandths(double q) { return std::lround(q * 10000.0); }

TEST(AmberCharges, EqualTheFf94ResidueLibraries) {
    const std::string rtp = "/usr/share/gromacs/top/amber94.ff/aminoacids.rtp";
    if (!std::filesystem::exists(rtp)) GTEST_SKIP() << rtp << " not found (Debian gromacs-data); skipped";
    const auto residues = ReadRtp(rtp);
    int atoms = 0;
    for (const Variant& v : kVariants) {
        // Terminus letter of the typing, prefix of the library's residue name, and the charge that
        // terminus adds: LYS is looked up as LYS, NLYS and CLYS.
        for (const auto& [terminus, prefix, shift] :
             {std::tuple{'-', "", 0}, std::tuple{'N', "N", 1}, std::tuple{'C', "C", -1}}) {
            const std::string name = prefix + std::string(v.Rtp);
            const auto it = residues.find(name);
            ASSERT_NE(it, residues.end()) << name;
            long sum = 0;
            for (const RtpAtom& a : it->second) {
                const std::string ours = TableName(v.Block, terminus, a.Name);
                const AmberTypeEntry* e = FindAmberType(terminus, v.Block, ours);
                ASSERT_NE(e, nullptr) << name << " " << a.Name;
                // The library's types are compared with the Gaussian symbol and not with the
                // entry's Symbol, because the two differ for some atoms.
                EXPECT_EQ(GaussianAmberSymbol(*e), a.Type) << name << " " << a.Name;
                const std::string key = AmberChargeKey(*e);
                const std::string* q = FindAmberCharge(key);
                ASSERT_NE(q, nullptr) << key;
                // A shared key carries its first atom's charge; the N-terminal PHE ring differs
                // by one ten-thousandth between CD1 and CD2, CE1 and CE2, so the sum stays whole.
                const long diff = std::labs(TenThousandths(std::stod(*q)) - TenThousandths(a.Charge));
                const bool ringPartner = name == "NPHE" && (a.Name == "CD2" || a.Name == "CE2");
                EXPECT_LE(diff, ringPartner ? 1 : 0) << name << " " << a.Name << " key " << key;
                // Adds the table's charge and not the library's, so the total below tests the
                // table itself.
                sum += TenThousandths(std::stod(*q));
                ++atoms;
            }
            // NLYS has to give (1 + 1) * 10000 = 20000, CASP (-1 - 1) * 10000 = -20000, and CLYS
            // 0.
            EXPECT_EQ(sum, (v.Net + shift) * 10000L) << name;
        }
    }
    EXPECT_GT(atoms, 1000);
    // Water: TIP3P.
    std::ifstream tip("/usr/share/gromacs/top/amber94.ff/tip3p.itp");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A missing water file leaves the text empty and fails the two searches below.
    std::string text((std::istreambuf_iterator<char>(tip)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("-0.834"), std::string::npos);
    EXPECT_NE(text.find("0.417"), std::string::npos);
    // -8340 + 2 * 4170 = 0: the water molecule as a whole is neutral.
    EXPECT_EQ(TenThousandths(std::stod(*FindAmberCharge("2001"))) + 2 * TenThousandths(std::stod(*FindAmberCharge("2002"))), 0);
}

}  // namespace
}  // namespace vexel
