#include "filing_desk/file/report_invio.hpp"

#include <fmt/format.h>

namespace kal::desk {

namespace {

std::string nome40(std::string_view nome) {
    std::string testo(nome.substr(0, 40));
    testo.resize(40, ' ');
    return testo;
}

std::string blanks(int n) {
    return std::string(static_cast<size_t>(n), ' ');
}

}  // namespace

ContatoriInvio& ContatoriInvio::operator+=(const ContatoriInvio& altri) {
    dipendenti += altri.dipendenti;
    collaboratori += altri.collaboratori;
    percipienti += altri.percipienti;
    exInpdap += altri.exInpdap;
    spettacolo += altri.spettacolo;
    agricoli += altri.agricoli;
    return *this;
}

std::string fnRigaIntestazioneReportInvio(bool uniemensCig) {
    if (uniemensCig) return "| Azienda" + blanks(58) + " |Dipendenti|";
    return "| Azienda" + blanks(34) + " |Dipend|Collab|Percip|ExINPD|ExDMag|";
}

std::string fnRigaMeseReportInvio(long anno, long mese) {
    return fmt::format("| Anno: {:04d} - Mese: {:02d}{} |", anno, mese, blanks(55));
}

std::string fnRigaAziendaReportInvio(std::string_view nomeAzienda, const ContatoriInvio& conta,
                                     bool uniemensCig) {
    if (uniemensCig)
        return fmt::format("| {}{}  |   {:04d}   |", nome40(nomeAzienda), blanks(24),
                           conta.dipendenti);
    return fmt::format("| {}  | {:04d} | {:04d} | {:04d} | {:04d} | {:04d} |", nome40(nomeAzienda),
                       conta.dipendenti, conta.collaboratori, conta.percipienti, conta.exInpdap,
                       conta.agricoli);
}

std::string fnRigaTotaliReportInvio(const ContatoriInvio& conta, bool uniemensCig) {
    if (uniemensCig) return fmt::format("| TOTALI{} |   {:04d}   |", blanks(59), conta.dipendenti);
    return fmt::format("| TOTALI{} | {:04d} | {:04d} | {:04d} | {:04d} | {:04d} |", blanks(35),
                       conta.dipendenti, conta.collaboratori, conta.percipienti, conta.exInpdap,
                       conta.agricoli);
}

std::string fnRigaSeparatoreReportInvio(char primo, char riempimento, char ultimo) {
    std::string riga(LARGHEZZA_REPORT_INVIO, riempimento);
    riga.front() = primo;
    riga.back() = ultimo;
    return riga;
}

}  // namespace kal::desk
