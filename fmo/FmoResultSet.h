#pragma once
// The results of the GAMESS FMO output read last: the pair interaction terms of every fragment
// pair and their FMO3-corrected twins, per-fragment values, the flags of the optional terms,
// the partition-analysis and fluctuation-analysis data, and the companions the readers keep
// beside them (the second output of a difference, the open flags of the result windows).
// The FMO output reader fills it; the difference reader subtracts in place; the PIEDA writer
// writes it back; the charts and maps only draw it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fmo/FmoPairRows.h"
#include "platform/StringList.h"

namespace vexel {

// Zeroed blocks for the pair matrices. A large block comes straight from the system, already
// zeroed, in huge pages where the system offers them: a table of thousands of fragments is then
// a few hundred page faults instead of a hundred thousand, and no second pass to clear it.
void* AllocateZeroedBlock(size_t bytes);
void FreeZeroedBlock(void* block, size_t bytes);

// An n-by-n matrix of one pair term, indexed from 0 ([I-1][J-1] for the pair (I, J)), in one
// zeroed block. Copies share the block until one of them is written through (a load keeps the
// result set it may replace: a table of thousands of fragments is not copied for that).
template <class T>
class PairMatrixOf {
public:
    PairMatrixOf() = default;
    PairMatrixOf(const PairMatrixOf& o) { *this = o; }
    PairMatrixOf(PairMatrixOf&& o) noexcept { *this = std::move(o); }
    PairMatrixOf& operator=(const PairMatrixOf& o) {
        if (this == &o) return *this;
        block_ = o.block_;
        n_ = o.n_;
        shared_ = o.shared_ = block_ != nullptr;
        return *this;
    }
    PairMatrixOf& operator=(PairMatrixOf&& o) noexcept {
        if (this == &o) return *this;
        block_ = std::move(o.block_);
        n_ = std::exchange(o.n_, 0);
        shared_ = std::exchange(o.shared_, false);
        return *this;
    }

    int Rows() const { return n_; }
    bool Empty() const { return n_ == 0; }
    // n by n, every element zero.
    void Reset(int n) {
        Clear();
        if (n <= 0) return;
        block_ = std::make_shared<Block>(n);
        n_ = n;
    }
    void Clear() {
        block_.reset();
        n_ = 0;
        shared_ = false;
    }
    T* operator[](int i) {
        if (shared_) Detach();
        return Data() + static_cast<size_t>(i) * static_cast<size_t>(n_);
    }
    const T* operator[](int i) const { return Data() + static_cast<size_t>(i) * static_cast<size_t>(n_); }
    bool operator==(const PairMatrixOf& o) const {
        if (n_ != o.n_) return false;
        if (block_ == o.block_) return true;
        const T* a = Data();
        const T* b = o.Data();
        for (size_t k = 0, all = Elements(n_); k < all; ++k)
            if (!(a[k] == b[k])) return false;
        return true;
    }

private:
    static size_t Elements(int n) { return static_cast<size_t>(n) * static_cast<size_t>(n); }
    struct Block {
        explicit Block(int n) : bytes(Elements(n) * sizeof(T)), data(static_cast<T*>(AllocateZeroedBlock(bytes))) {}
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        ~Block() { FreeZeroedBlock(data, bytes); }
        size_t bytes;
        T* data;
    };
    T* Data() const { return block_ ? block_->data : nullptr; }
    // A block another copy still reads is copied before it is written.
    void Detach() {
        shared_ = false;
        if (!block_ || block_.use_count() == 1) return;
        auto own = std::make_shared<Block>(n_);
        std::memcpy(own->data, block_->data, own->bytes);
        block_ = std::move(own);
    }

    std::shared_ptr<Block> block_;
    int n_ = 0;
    // Whether the block may be another copy's too: set by a copy on both sides (a plain flag, so
    // that a write costs no atomic read of the count while no copy was made).
    mutable bool shared_ = false;
};

// Characters 1 to 13 of every row of a pair table (the I, J and DL fields as read), held in
// one block of fixed-width slots: a table of millions of rows is one allocation.
class RowLabels {
public:
    static constexpr size_t kWidth = 13;
    RowLabels() = default;
    ~RowLabels() { release(); }
    RowLabels(const RowLabels& o) { *this = o; }
    RowLabels& operator=(const RowLabels& o) {
        if (this == &o) return *this;
        clear();
        reserve(o.count_);
        if (o.count_ > 0) std::memcpy(data_, o.data_, o.count_ * kSlot);
        count_ = o.count_;
        return *this;
    }
    RowLabels(RowLabels&& o) noexcept : data_(o.data_), count_(o.count_), capacity_(o.capacity_) {
        o.data_ = nullptr;
        o.count_ = o.capacity_ = 0;
    }
    RowLabels& operator=(RowLabels&& o) noexcept {
        if (this == &o) return *this;
        release();
        data_ = o.data_, count_ = o.count_, capacity_ = o.capacity_;
        o.data_ = nullptr;
        o.count_ = o.capacity_ = 0;
        return *this;
    }

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    void clear() { count_ = 0; }
    void reserve(size_t n) {
        if (n <= capacity_) return;
        char* grown = static_cast<char*>(AllocateZeroedBlock(n * kSlot));
        if (count_ > 0) std::memcpy(grown, data_, count_ * kSlot);
        FreeZeroedBlock(data_, capacity_ * kSlot);
        data_ = grown;
        capacity_ = n;
    }
    // The label's first 13 characters are kept.
    void push_back(std::string_view label) {
        if (count_ == capacity_) reserve(capacity_ < 16 ? 16 : capacity_ * 2);
        char* slot = data_ + count_ * kSlot;
        const size_t n = label.size() < kWidth ? label.size() : kWidth;
        std::memcpy(slot, label.data(), n);
        slot[kWidth] = static_cast<char>(n);
        ++count_;
    }
    std::string_view operator[](size_t i) const {
        const char* slot = data_ + i * kSlot;
        return std::string_view(slot, static_cast<size_t>(static_cast<unsigned char>(slot[kWidth])));
    }
    bool operator==(const RowLabels& o) const {
        if (count_ != o.count_) return false;
        for (size_t i = 0; i < count_; ++i)
            if ((*this)[i] != o[i]) return false;
        return true;
    }

private:
    static constexpr size_t kSlot = kWidth + 1;  // the characters and their count
    void release() {
        FreeZeroedBlock(data_, capacity_ * kSlot);
        data_ = nullptr;
        count_ = capacity_ = 0;
    }
    char* data_ = nullptr;
    size_t count_ = 0, capacity_ = 0;
};

using PairMatrix = PairMatrixOf<double>;
using IntPairMatrix = PairMatrixOf<int32_t>;

struct FmoResultSet {
    // ---- The pair table ----
    int32_t PIEDA_NumFrag = 0;                 // the I field of the table's last row
    std::vector<std::string> PIEDA_FragName;   // at most 8 characters, trimmed
    RowLabels PIEDA_RowLabel;                  // characters 1-13 of each row, as read
    PairMatrix PIEDA_R, PIEDA_Q, PIEDA_EEE, PIEDA_dDV, PIEDA_Tot, PIEDA_Ees, PIEDA_Eex, PIEDA_Ectmix, PIEDA_Edisp,
        PIEDA_Ebs, PIEDA_Erc, PIEDA_Gsol;
    IntPairMatrix PIEDA_Z;
    // The unit the table printed PIEDA_EEE and PIEDA_dDV in (and their FMO3 twins): kept with the
    // matrices, so the map shows kcal/mol whichever layout the values came from.
    PairEnergyUnit PIEDA_EEEUnit = PairEnergyUnit::KcalPerMol;
    // FMO3 twins: empty unless PIEDA_HasFMO3.
    PairMatrix PIEDA_Q_3, PIEDA_Tot_3, PIEDA_Ees_3, PIEDA_Eex_3, PIEDA_Ectmix_3, PIEDA_Edisp_3, PIEDA_EEE_3,
        PIEDA_dDV_3, PIEDA_Ebs_3, PIEDA_Erc_3, PIEDA_Gsol_3;
    std::vector<double> DeltaQ;
    std::vector<double> Mono_Surf_Cav, Mono_Disp_Rep, Mono_Surf_Es, Mono_Cover, Mono_Q_Cav, Mono_Eps_Eff, Mono_Ges,
        Mono_Gcav, Mono_Gdisp, Mono_Grep, Mono_Gsol;

    // ---- Flags, cleared at the start of every read ----
    bool PIEDA_HasE0 = false, PIEDA_HasEbs = false, PIEDA_HasErc = false, PIEDA_HasErcDi = false,
         PIEDA_HasFMO3 = false, PIEDA_HasAPC = false, PIEDA_HasFA = false;

    // ---- Partition analysis (PA_NumSeg and PA_SegMembers are kept by SessionState, which
    // every new model resets and the view colours segments by) ----
    std::vector<int32_t> PA_Seg;                       // per atom of the model, from 1
    std::vector<std::string> PA_SegName;
    PairMatrix PA_RA, PA_Rrel, PA_EES, PA_EDI, PA_E_es, PA_Enones, PA_E;

    // ---- Fluctuation analysis ----
    int32_t FA_NumFrag = 0;
    std::vector<std::string> FA_FragName;   // 9 characters, untrimmed
    PairMatrix FA_PIE, FA_E0, FA_DE;        // kcal/mol

    // ---- Companions of the readers ----
    TStringList PIEDA_ContractedFMO23;      // the FMO3 rows of the last read that had them
    bool FmoOutputHasGeometry = false;      // the output read last had a "Cartesian coordinates for" block
    bool PairTableReadLast = false;         // the read last filled the pair table (not an earlier one's left)
    bool OutputDiffMode = false;            // the difference reads its first output
    bool Form110IsOpen = false, Form142IsOpen = false, Form159IsOpen = false, Form175IsOpen = false;

    // ---- The second output of a difference ----
    int32_t OutputDiffOffset1 = 0, OutputDiffOffset2 = 0;
    std::string OutputDiffName, OutputDiffCaption;
    int32_t PIEDA2_NumFrag = 0;
    PairMatrix PIEDA2_Q, PIEDA2_EEE, PIEDA2_dDV, PIEDA2_Tot, PIEDA2_Ees, PIEDA2_Eex, PIEDA2_Ectmix, PIEDA2_Gsol,
        PIEDA2_Edisp, PIEDA2_Ebs, PIEDA2_Erc;
    IntPairMatrix PIEDA2_Z;
    std::vector<double> PIEDA2_DeltaQ;
    bool operator==(const FmoResultSet&) const = default;
};

}  // namespace vexel
