/*
 * Builds the worksheet's banner: a list of text lines and one colour for them. The platform mode
 * derived from the settings decides the end of the title, the colour and the wording about keys,
 * while a phrase index picks the quotation. RandomPhraseIndex draws such an index separately, so
 * MakeWorksheetBanner itself involves no chance and gives the same phrase whenever it gets the
 * same index. Neither function keeps anything between calls; they share only the constant phrase
 * table.
 */
#include "app/WorksheetBanner.h"

#include <chrono>
#include <random>

#include "platform/Version.h"

namespace vexel {

// The size is written out and has to follow the list. Too many phrases would not compile, but too
// few would leave null pointers at the end, and picking one of those would append a null pointer
// to a string. The position of a phrase matters only as its index: inserting one in the middle
// shifts which index yields each later phrase.
const std::array<const char*, 212> BannerPhrases = {
    "A fronte praceipitium a tergo lupi.",
    "Ab asino lanam.",
    "Abeunt studia in mores.",
    "Ab ovo usque ad mala.",
    "Acta est fabula.",
    "Ad astra per aspera.",
    "Ad fontes.",
    "Ad augusta per angusta.",
    "Ad infinitum.",
    "Ad kalendas Graecas.",
    "Ad maiorem Dei gloriam.",
    "Ad meliora.",
    "Ad multos annos.",
    "Ad nauseam.",
    "Ad perpetuam rei memoriam.",
    "Age quod agis.",
    "Alea iacta est.",
    "Alis volat propriis.",
    "Alter ego.",
    "Amantes amentes.",
    "Amat victoria curam.",
    "Amicus certus in re incerta cernitur.",
    "Amor vincit omnia.",
    "Anno Domini.",
    "Aquila non capit muscas.",
    "Arbor ex fructu cognoscitur.",
    "Ars longa, vita brevis.",
    "Audaces fortuna iuvat.",
    "Audi alteram partem.",
    "Aurea mediocritas.",
    "Aut Caesar aut nihil.",
    "Aut viam inveniam aut faciam.",
    "Ave atque vale.",
    "Beati pauperes spiritu.",
    "Bellum omnium contra omnes.",
    "Bis dat qui cito dat.",
    "Bis repetita placent.",
    "Bona fide.",
    "Bonum vinum laetificat cor hominis.",
    "Carpe diem.",
    "Carthago delenda est.",
    "Cave canem.",
    "Cedant arma togae.",
    "Certum est quia impossibile.",
    "Cineri gloria sera venit.",
    "Citius, altius, fortius.",
    "Cogito, ergo sum.",
    "Concordia parvae res crescunt.",
    "Conditio sine qua non.",
    "Consuetudo est altera natura.",
    "Contra spem spero.",
    "Corruptio optimi pessima.",
    "Credo quia absurdum.",
    "Cui bono?",
    "Cum grano salis.",
    "Cura te ipsum.",
    "Curriculum vitae.",
    "De gustibus non est disputandum.",
    "De mortuis nil nisi bonum.",
    "De omnibus dubitandum est.",
    "Deus ex machina.",
    "Dies irae.",
    "Divide et impera.",
    "Dixi et salvavi animam meam.",
    "Docendo discimus.",
    "Dum spiro, spero.",
    "Dura lex, sed lex.",
    "Duobus litigantibus tertius gaudet.",
    "Ecce homo.",
    "Errare humanum est.",
    "Esse quam videri.",
    "Et tu, Brute?",
    "Ex abundantia cordis os loquitur.",
    "Ex libris.",
    "Ex nihilo nihil fit.",
    "Ex oriente lux.",
    "Ex ungue leonem.",
    "Experientia docet.",
    "Extra ecclesiam nulla salus.",
    "Faber est suae quisque fortunae.",
    "Fac et spera.",
    "Facta, non verba.",
    "Fama volat.",
    "Fata viam invenient.",
    "Festina lente.",
    "Fiat iustitia, et pereat mundus.",
    "Fiat lux.",
    "Finis coronat opus.",
    "Fortes fortuna adiuvat.",
    "Fortiter in re, suaviter in modo.",
    "Fugit irreparabile tempus.",
    "Gaudeamus igitur.",
    "Gutta cavat lapidem.",
    "Habent sua fata libelli.",
    "Hannibal ad portas.",
    "Hic et nunc.",
    "Hic Rhodus, hic salta.",
    "Historia magistra vitae.",
    "Hodie mihi, cras tibi.",
    "Homo homini lupus.",
    "Homo sum, humani nihil a me alienum puto.",
    "Honores mutant mores.",
    "Ignorantia legis non excusat.",
    "Ignoti nulla cupido.",
    "In dubio pro reo.",
    "In medias res.",
    "In memoriam.",
    "In vino veritas.",
    "Inter arma enim silent leges.",
    "Ipse dixit.",
    "Ira furor brevis est.",
    "Labor omnia vincit.",
    "Lapsus linguae.",
    "Lex prospicit, non respicit.",
    "Littera scripta manet.",
    "Lupus in fabula.",
    "Magna est veritas et praevalebit.",
    "Mala herba cito crescit.",
    "Manus manum lavat.",
    "Mea culpa.",
    "Medice, cura te ipsum.",
    "Memento mori.",
    "Mens sana in corpore sano.",
    "Mirabile dictu.",
    "Modus operandi.",
    "Montes parturiunt, nascetur ridiculus mus.",
    "Multum, non multa.",
    "Mutatis mutandis.",
    "Natura non facit saltus.",
    "Navigare necesse est, vivere non est necesse.",
    "Ne quid nimis.",
    "Nemo iudex in causa sua.",
    "Nemo propheta in patria.",
    "Nihil novi sub sole.",
    "Nil desperandum.",
    "Noli me tangere.",
    "Noli turbare circulos meos.",
    "Non omnis moriar.",
    "Non scholae, sed vitae discimus.",
    "Nosce te ipsum.",
    "Nulla dies sine linea.",
    "Nulla regula sine exceptione.",
    "Nunc aut numquam.",
    "O tempora, o mores!",
    "Omnia mea mecum porto.",
    "Omnia mutantur, nos et mutamur in illis.",
    "Omnis ars naturae imitatio est.",
    "Omne initium difficile est.",
    "Opus laudat artificem.",
    "Otium post negotium.",
    "Panem et circenses.",
    "Pari passu.",
    "Parturient montes.",
    "Pecunia non olet.",
    "Per aspera ad astra.",
    "Per fas et nefas.",
    "Periculum in mora.",
    "Persona non grata.",
    "Plenus venter non studet libenter.",
    "Post hoc, ergo propter hoc.",
    "Post nubila Phoebus.",
    "Primum non nocere.",
    "Primus inter pares.",
    "Pro bono publico.",
    "Quid pro quo.",
    "Quis custodiet ipsos custodes?",
    "Quo vadis?",
    "Quod erat demonstrandum.",
    "Quod licet Iovi, non licet bovi.",
    "Quot capita, tot sensus.",
    "Rara avis.",
    "Repetitio est mater studiorum.",
    "Requiescat in pace.",
    "Res, non verba.",
    "Roma locuta, causa finita.",
    "Saepe stilum vertas.",
    "Salus populi suprema lex esto.",
    "Sapere aude.",
    "Scientia potentia est.",
    "Semper fidelis.",
    "Senatus populusque Romanus.",
    "Si vis amari, ama.",
    "Si vis pacem, para bellum.",
    "Sic transit gloria mundi.",
    "Silent leges inter arma.",
    "Similia similibus curantur.",
    "Sine ira et studio.",
    "Sol lucet omnibus.",
    "Spes sibi quisque.",
    "Sub rosa.",
    "Sub specie aeternitatis.",
    "Suum cuique.",
    "Tabula rasa.",
    "Tempora mutantur.",
    "Tempus fugit.",
    "Terra incognita.",
    "Timeo Danaos et dona ferentes.",
    "Totus tuus.",
    "Tu ne cede malis, sed contra audentior ito.",
    "Ubi bene, ibi patria.",
    "Ultima ratio regum.",
    "Una hirundo non facit ver.",
    "Urbi et orbi.",
    "Usus magister est optimus.",
    "Ut sementem feceris, ita metes.",
    "Vade mecum.",
    "Vae victis.",
    "Veni, vidi, vici.",
    "Verba volant, scripta manent.",
    "Veritas odium parit.",
    "Vita brevis, ars longa.",
    "Vivere est militare.",
};

WorksheetBanner MakeWorksheetBanner(const Settings& settings, size_t phraseIndex) {
    WorksheetBanner b;
    // Read once, so that the title, the colour and the key names below cannot disagree with each
    // other.
    const PlatformMode mode = StartUpPlatformMode(settings);
    // The Windows wording and Teal are the defaults and also stand for a mode that neither branch
    // below tests. Each suffix starts with a space and contains the bracket that closes the one
    // opened in the title line, so a new suffix has to do the same.
    const char* suffix = " Windows mode)  ###";
    b.Color = WorksheetColor::Teal;
    if (mode == PlatformMode::Mac) {
        suffix = " Wineskin App for Mac OS X 10.6 or later)  ###";
        b.Color = WorksheetColor::Navy;
    } else if (mode == PlatformMode::LinuxWine) {
        suffix = " Linux-WINE mode)  ###";
        b.Color = WorksheetColor::Maroon;
    }
    // Linux-WINE shares the key wording and the closing hint with Windows; only the Mac mode
    // departs from them.
    const bool mac = mode == PlatformMode::Mac;
    // A reference into the banner being returned, so the order of the calls below is the order of
    // the lines.
    auto& l = b.Lines;
    // The first piece is made a std::string because two character pointers cannot be joined with
    // +; each later + then appends to that string.
    l.push_back(std::string("###  ") + ProgramVersion + "  (" + kBuildWidth + suffix);
    l.push_back(" ");
    l.push_back(" Latin phrases & quotes :");
    // The remainder brings an index of whatever size into the table: with 212 phrases, 212 gives
    // the first one again and 215 gives the fourth, "Ab ovo usque ad mala." The table is not
    // empty, so there is no division by zero.
    l.push_back(std::string(" << ") + BannerPhrases[phraseIndex % BannerPhrases.size()] + " >>");
    l.push_back("");
    l.push_back("###############     Mouse Drag Options     #################");
    l.push_back(" SHIFT key pressed :   rotation about the monitor's normal axis");
    // Just the key's name differs, so both variants add one line here and the lines up to the axis
    // colours keep the same positions in each mode.
    l.push_back(mac ? " COMMAND key pressed :   translation in the monitor plane"
                    : " ALT key pressed :   translation in the monitor plane");
    l.push_back(" Right mouse drag :   rotation with sensitivity of 1/10");
    l.push_back("####################################################");
    l.push_back(" Color of Coordinate Axes :");
    // Fixed text: nothing here reads the colours the axes are drawn with, so a change to those has
    // to be repeated in this line by hand.
    l.push_back(" +X (Yellow), +Y (Red), +Z (Lime), and -X, -Y, -Z (White)");
    l.push_back("####################################################");
    // Left out in Mac mode, which makes that banner 14 lines long instead of 15. Code that counts
    // lines from the top must allow for this shift in the closing blank line.
    if (!mac) l.push_back("Windows/Linux-WINE mode is toggled by Preferences Menu");
    l.push_back(" ");
    return b;
}

size_t RandomPhraseIndex() {
    // A new generator is seeded from the clock on each call, so no state has to be kept or
    // protected between calls. The cast keeps the low bits of the tick count, which are the ones
    // that change fastest. Two calls within the same clock tick get the same seed and therefore
    // the same index.
    std::mt19937 gen(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
    // Both bounds are inclusive, hence the - 1: the draw covers 0..211. With size() as the upper
    // bound, 212 could come up too, and the remainder taken in MakeWorksheetBanner would turn it
    // into 0, making the first phrase twice as likely as the others.
    std::uniform_int_distribution<size_t> pick(0, BannerPhrases.size() - 1);
    return pick(gen);
}

}  // namespace vexel
