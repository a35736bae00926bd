#pragma once
// The lines of the calculation log of the current operation, before they are carried into the
// year's archive. The engine owns one module-wide area and hands its handle to the log in the
// binding; only the log reads or changes it.

#include <bitset>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace kal::calclog {

struct RigaLog {
    int sezione;
    uint64_t progressivo;  // order of recording over the whole operation
    std::string testo;
};

class AreaLavoroLog {
  public:
    // Empties the log at the start of an operation.
    void svuota();
    void aggiungi(int sezione, std::string testo);
    // Drops the lines of a section, which counts as recomputed in this operation.
    void cancellaSezione(int sezione);
    // Files the last recorded line again under `sezione`; false when there is none.
    bool riscriviUltima(int sezione);

    // A group of lines of one section; groups nest. A rollback drops the lines that the section
    // received since its group began. false when the section has no open group.
    void apriGruppo(int sezione);
    bool confermaGruppo(int sezione);
    bool annullaGruppo(int sezione);

    const std::vector<RigaLog>& righe() const { return righe_; }
    // Sections written or cleared since the log was emptied. Every line's section is one of them
    // (a line is recorded only by touching its section).
    std::set<int> sezioniToccate() const;
    // Whether every section written or cleared since the log was emptied lies in
    // [minima, massima].
    bool sezioniToccateTra(int minima, int massima) const;

  private:
    struct Gruppo {
        int sezione;
        uint64_t inizio;
    };
    bool chiudiGruppo(int sezione, bool annulla);
    void tocca(int sezione);

    // The engines' sections (0 to 255) are marked in bits: whether a section may hold lines and
    // whether it was touched, so that a step neither walks the lines to clear a section that holds
    // none nor files its section anywhere but in a bit. Other sections are touched in a set.
    static constexpr int SEZIONI_SEGNATE = 256;
    static bool segnata(int sezione) { return sezione >= 0 && sezione < SEZIONI_SEGNATE; }

    std::vector<RigaLog> righe_;
    std::vector<Gruppo> gruppi_;
    std::bitset<SEZIONI_SEGNATE> conRighe_, toccateSegnate_;
    std::set<int> toccateFuori_;
    uint64_t prossimo_ = 0;
};

}  // namespace kal::calclog
