#pragma once
// The totals report of a UniEmens file run: a table 80 characters wide with one line per month,
// one per company with its exported workers by kind, and the run's totals. The UniEmens-CIG form
// counts employees only. Counts are written in four digits with leading zeros; a company's name is
// padded or cut to exactly 40 characters.

#include <string>
#include <string_view>

namespace kal::desk {

// Workers exported by kind: employees, collaborators, other payees, former public-sector,
// entertainment (counted, without a column) and agricultural workers.
struct ContatoriInvio {
    long dipendenti = 0;
    long collaboratori = 0;
    long percipienti = 0;
    long exInpdap = 0;
    long spettacolo = 0;
    long agricoli = 0;

    bool vuoti() const {
        return dipendenti == 0 && collaboratori == 0 && percipienti == 0 && exInpdap == 0 &&
               spettacolo == 0 && agricoli == 0;
    }
    ContatoriInvio& operator+=(const ContatoriInvio& altri);
};

inline constexpr int LARGHEZZA_REPORT_INVIO = 80;

std::string fnRigaIntestazioneReportInvio(bool uniemensCig);
std::string fnRigaMeseReportInvio(long anno, long mese);
// `nomeAzienda` is the name without the "Azienda: " prefix of the progress text.
std::string fnRigaAziendaReportInvio(std::string_view nomeAzienda, const ContatoriInvio& conta,
                                     bool uniemensCig);
std::string fnRigaTotaliReportInvio(const ContatoriInvio& conta, bool uniemensCig);
// A rule: the fill character between the two end characters, as wide as the table.
std::string fnRigaSeparatoreReportInvio(char primo, char riempimento, char ultimo);

}  // namespace kal::desk
