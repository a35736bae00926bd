#include "collab_payslip/testata/contratto_busta_sub.hpp"

#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/contrib.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace co = pds::contratt;
namespace cb = pds::sub_contrib;
namespace sd = pds::sub_dip;

constexpr int CODICE_CONTRIB = 'A';

// The key of the payslip's contract: its year, the collaborator and its number.
std::vector<char> chiaveContratto(const isam::ArchivioAperto& contratti, const char* busta) {
    std::vector<char> c(static_cast<std::size_t>(contratti.lunghezzaRecord()), '\0');
    if (c.size() < co::tracciato.lunghezza) c.resize(co::tracciato.lunghezza, '\0');
    pds::setLettera(c.data(), co::CO_TIPO, 'A');
    pds::setIntero(c.data(), co::CO_ANNO, pds::intero(busta, sb::SB_ANNO_CONTRATTO));
    pds::setIntero(c.data(), co::CO_COLLABORATORE, pds::intero(busta, sb::SB_COLLABORATORE));
    pds::setIntero(c.data(), co::CO_NUMERO, pds::intero(busta, sb::SB_NUMERO_CONTRATTO));
    return c;
}

int leggiContratto(isam::ArchivioAperto& contratti, std::vector<char>& c) {
    const std::size_t n = static_cast<std::size_t>(contratti.lunghezzaRecord());
    std::vector<char> letto(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(n));
    const int rc = contratti.leggiEsatto(letto);
    if (rc == 0) std::memcpy(c.data(), letto.data(), n);
    return rc;
}

void copiaIntero(char* verso, const pds::Campo& a, const char* da, const pds::Campo& di) {
    pds::setIntero(verso, a, pds::intero(da, di));
}

void copiaTesto(char* verso, const pds::Campo& a, const char* da, const pds::Campo& di) {
    std::memcpy(pds::posto(verso, a), pds::posto(da, di), a.lunghezza);
}

// The contract's data into the payslip and its other data.
void copiaDatiContratto(const CalcoloBustaSubContext* ctx, char* b, const char* c) {
    copiaTesto(b, pds::sub_buste_lavoro::SBL_DESCRIZIONE_CONTRATTO, c, co::CO_DESCRIZIONE);
    pds::setDec(b, sb::SB_IMPORTO_307, pds::dec(c, co::CO_IMPORTO_47));
    pds::setData(b, sb::SB_INIZIO_CONTRATTO, pds::data(c, co::CO_DATA_INIZIO));
    pds::setData(b, sb::SB_FINE_CONTRATTO, pds::data(c, co::CO_DATA_FINE));
    copiaIntero(b, sb::SB_NUMERO_POSIZIONE, c, co::CO_NUMERO_POSIZIONE);
    copiaIntero(b, sb::SB_CODICE_69, c, co::CO_CODICE_64);
    copiaTesto(b, sb::SB_CARATTERI_1677, c, co::CO_CARATTERI_66);
    copiaTesto(b, sb::SB_CARATTERE_12, c, co::CO_CARATTERE_76);
    copiaIntero(b, sb::SB_CODICE_110, c, co::CO_CODICE_223);
    copiaIntero(b, sb::SB_CODICE_INAIL, c, co::CO_CODICE_INAIL);
    copiaTesto(b, sb::SB_PREVIDENZE_PRECEDENTI, c, co::CO_FLAG_227);
    copiaTesto(b, sb::SB_SENZA_QUOTA_COLLABORATORE, c, co::CO_FLAG_228);
    pds::setDec(b, sb::SB_ALIQUOTA_INAIL_CONTRATTO, pds::dec(c, co::CO_ALIQUOTA_INAIL));
    pds::setDec(b, sb::SB_ALIQUOTA_INAIL_COLLABORATORE,
                pds::dec(c, co::CO_ALIQUOTA_INAIL_COLLABORATORE));
    // The contract's mark at 251 is the payslip's separate-management mark only where the
    // payslip has none of its own: the same byte is the sports exemption of the contract, and a
    // contract without it would otherwise take the separate management off a director's payslip.
    if (char& gestione = *pds::posto(b, sb::SB_GESTIONE_SEPARATA);
        gestione == ' ' || gestione == '\0')
        gestione = pds::lettera(c, co::CO_ESENZIONE_SPORTIVI);
    copiaIntero(b, sb::SB_CODICE_CONTRIBUTO, c, co::CO_CODICE_CONTRIBUTO);
    if (ctx->altriDati != nullptr)
        copiaIntero(ctx->altriDati, pds::sub_abuste::SA_TARIFFA_INAIL, c, co::CO_TARIFFA_INAIL);
    // The contracts' reference codes only where the company keys its payslips by them.
    if (ctx->dittaParam466 != 0) {
        copiaIntero(b, sb::SB_CODICE_RIFERIMENTO_1, c, co::CO_CODICE_281);
        copiaIntero(b, sb::SB_CODICE_RIFERIMENTO_2, c, co::CO_CODICE_283);
    }
}

std::string nominativoInail(const char* nominativo) {
    auto taglia = [](std::string_view s) {
        const std::size_t fine = s.find_last_not_of(std::string_view(" \0", 2));
        return fine == std::string_view::npos ? std::string() : std::string(s.substr(0, fine + 1));
    };
    const std::string_view cognome(nominativo, 25), nome(nominativo + 25, 25);
    // A name shorter than its field ends at its first NUL.
    auto finoAlNul = [](std::string_view s) { return s.substr(0, s.find('\0')); };
    std::string testo = taglia(finoAlNul(cognome));
    if (const std::string n = taglia(finoAlNul(nome)); !n.empty()) testo += " " + n;
    testo.resize(34, ' ');
    return testo;
}

}  // namespace

int fnDomandaInailContrattoSub(const char* anagrafica, char* busta, const char* nominativo,
                               const char* contratto, int quale) {
    const char provato = quale == 1 ? pds::lettera(busta, sb::SB_CONGUAGLIO_RICHIESTO)
                                    : pds::lettera(busta, sb::SB_FINE_COLLABORAZIONE);
    if (pds::lettera(contratto, co::CO_INAIL) != 'S' ||
        pds::lettera(contratto, co::CO_FLAG_227) != 'N' || provato == 'S')
        return -1;
    const int risposta = fnMessaggioSub(
        3, 9, 0, 140,
        fmt::format(
            "Per il collaboratore {:04d} {}\nrisulta disattivato il calcolo dei contributi "
            "INAIL.\nScegliendo l'opzione \"No\", con la presente busta di conguaglio non "
            "verr\xe0 calcolato o trattenuto nessun contributo INAIL.\nScegliendo l'opzione "
            "\"Si\", con la presente busta di conguaglio, si proceder\xe0 al calcolo dei "
            "contributi INAIL, relativo ai compensi erogati nell'anno dal committente, che "
            "verranno trattenuti in busta.\nN.B. Nel calcolo verranno considerati i soli "
            "compensi che risultano erogati nell'anno dal committente.",
            pds::intero(anagrafica, sd::SD_CODICE), nominativoInail(nominativo)));
    pds::setLettera(busta, sb::SB_PRESENZA_219, risposta == 0 ? 'S' : 'N');
    return risposta;
}

namespace {

// The INAIL question of the contract `contratto` for the payslip, the collaborator named from his
// master.
int domandaInail(const char* anagrafica, char* busta, const char* contratto, int quale) {
    char nominativo[50];
    std::memcpy(nominativo, pds::posto(anagrafica, sd::SD_COGNOME), 25);
    std::memcpy(nominativo + 25, pds::posto(anagrafica, sd::SD_NOME), 25);
    return fnDomandaInailContrattoSub(anagrafica, busta, nominativo, contratto, quale);
}

}  // namespace

int fnCaricaContrattoBustaSub(CalcoloBustaSubContext* ctx, char* busta) {
    if (pds::lettera(busta, sb::SB_RICALCOLABILE) != 'S') return 0;
    isam::ArchivioAperto contratti("contratt", 'r', 'm');
    if (!contratti) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: contratt", contratti.errore()));
        return 0;
    }
    std::vector<char> c = chiaveContratto(contratti, busta);
    if (const int rc = leggiContratto(contratti, c); rc != 0) {
        if (rc == isam::ENOREC)
            sbErroreSub(
                fmt::format(" Attenzione !! Cod.Contratto <{}> non e' piu' presente in archivio ",
                            pds::intero(busta, sb::SB_NUMERO_CONTRATTO)));
        else
            sbErroreSub(fmt::format(" Errore {} in lettura archivio : contratt", rc));
        return 0;
    }
    copiaDatiContratto(ctx, busta, c.data());
    const bool pagata = pds::data(busta, sb::SB_DATA_PAGAMENTO) != 0;
    pds::setLettera(busta, sb::SB_STATO_PAGAMENTO, pagata ? 'P' : 'E');
    pds::setTesto(busta, pds::sub_buste_lavoro::SBL_STATO, pagata ? "PAGATA" : "ELABORATA");
    if (const int codice = pds::intero(busta, sb::SB_CODICE_CONTRIBUTO); codice != 0) {
        std::vector<char> t(cb::tracciato.lunghezza, '\0');
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_CONTRIB, "/usr/sub/base/contrib",
                                                t.data(), 1) > 0) {
            pds::setDec(busta, sb::SB_ALIQUOTA_COLLABORATORE,
                        pds::dec(t.data(), cb::CB_ALIQUOTA_COLLABORATORE_1));
            pds::setDec(busta, sb::SB_ALIQUOTA_TOTALE,
                        pds::dec(t.data(), cb::CB_ALIQUOTA_TOTALE_1));
        }
    }
    const int32_t inizio = pds::data(busta, sb::SB_DATA_INIZIO);
    const int32_t fine = pds::data(busta, sb::SB_DATA_FINE);
    if (inizio != 0 && fine != 0 && inizio <= fine) fnCompensoDaContrattoSub(ctx, busta);
    return 1;
}

int fnContrattoSelezionatoSub(CalcoloBustaSubContext* ctx, char* busta, const char* anagrafica) {
    std::vector<char> c;
    {
        isam::ArchivioAperto contratti("contratt", 'r', 'm');
        if (!contratti) {
            sbErroreSub(
                fmt::format("Errore <{}> in apertura archivio: contratt", contratti.errore()));
            return 1;
        }
        c = chiaveContratto(contratti, busta);
        if (leggiContratto(contratti, c) != 0 || pds::lettera(c.data(), co::CO_CHIUSO) == 'S')
            return 0;
    }
    copiaIntero(busta, sb::SB_NUMERO_CONTRATTO, c.data(), co::CO_NUMERO);
    copiaTesto(busta, pds::sub_buste_lavoro::SBL_DESCRIZIONE_CONTRATTO, c.data(),
               co::CO_DESCRIZIONE);
    fnCaricaContrattoBustaSub(ctx, busta);
    // An adjustment payslip asks whether INAIL is computed all the same, unless it is the
    // deferred adjustment at the end of the collaboration.
    if (pds::lettera(busta, sb::SB_CONGUAGLIO_RICHIESTO) == 'S')
        domandaInail(anagrafica, busta, c.data(), 0);
    return 0;
}

int fnDomandaInailContrattoBustaSub(const char* anagrafica, char* busta, int quale) {
    std::vector<char> c;
    {
        isam::ArchivioAperto contratti("contratt", 'r', 'm');
        if (!contratti) {
            sbErroreSub(
                fmt::format("Errore <{}> in apertura archivio: contratt", contratti.errore()));
            return -2;
        }
        c = chiaveContratto(contratti, busta);
        // A payslip without a contract of its own has no contract's INAIL choice to ask about.
        if (leggiContratto(contratti, c) != 0) return -1;
    }
    return domandaInail(anagrafica, busta, c.data(), quale);
}

int fnCompensoDaContrattoSub(CalcoloBustaSubContext* /*ctx*/, char* busta) {
    if (pds::intero(busta, sb::SB_NUMERO_CONTRATTO) == 0) return 1;
    isam::ArchivioAperto contratti("contratt", 'r', 'm');
    if (!contratti) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: contratt", contratti.errore()));
        return 1;
    }
    std::vector<char> c = chiaveContratto(contratti, busta);
    if (leggiContratto(contratti, c) != 0) return 1;
    const int anno = pds::intero(busta, sb::SB_ANNO_CONTRATTO);
    const core::DataCivile inizio = core::dataDaNumero(pds::data(busta, sb::SB_DATA_INIZIO));
    const core::DataCivile fine = core::dataDaNumero(pds::data(busta, sb::SB_DATA_FINE));
    if ((inizio.anno < anno && fine.anno < anno) || (inizio.anno > anno && fine.anno > anno))
        return 1;
    const int primo = inizio.anno < anno ? 1 : inizio.mese;
    const int ultimo = fine.anno > anno ? 12 : fine.mese;
    Dec compenso;
    for (int m = primo; m <= ultimo; ++m) {
        const char segno = pds::lettera(c.data(), co::CO_MESI, m - 1);
        if (segno == 'E' || segno == 'P' || segno == 'X')
            compenso = compenso + pds::dec(c.data(), co::CO_COMPENSO_MESE, m - 1);
    }
    if (compenso.zero()) return 0;
    pds::setDec(busta, sb::SB_IMPORTO_517, compenso);
    return 1;
}

int fnRiapriContrattoSub(CalcoloBustaSubContext* /*ctx*/, const char* busta) {
    isam::ArchivioAperto contratti("contratt", 'u', 'a');
    if (!contratti) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: contratt", contratti.errore()));
        return -1;
    }
    std::vector<char> c = chiaveContratto(contratti, busta);
    const int rc = leggiContratto(contratti, c);
    if (rc == isam::ELOCKED) {
        sbErroreSub(
            "Non e' stato  possibile   aggiornare   il   contratto\nin  quanto  utilizzato  da   "
            "un'altra   manutenzione.\nSi consiglia di deselezionare manualmente il campo\n"
            "\"Contratto chiuso\".");
        return 0;
    }
    if (rc != 0) return 0;
    pds::setLettera(c.data(), co::CO_CHIUSO, 'N');
    if (contratti.riscrivi({c.data(), static_cast<std::size_t>(contratti.lunghezzaRecord())}) !=
        0) {
        sbErroreSub(
            fmt::format("Errore <{}> in aggiornamento : contratt", contratti.errore()));
        return -1;
    }
    return 0;
}

}  // namespace kal::collab
