/*
 * Takes out of an allowance amount the part that falls on CIG days and posts it as separate coded
 * items. Control runs from the month to its payslips, from each payslip to its solidarity fund,
 * and from there to the payslip's pay items, where the CIG days are counted in the attendance
 * sheet. The amount is shared state: it is reduced in place after each posted item, so a later
 * payslip starts from what the earlier ones left. Steps that find nothing to declare leave it
 * unchanged.
 */
#include "filing_engine/allowances/quota_anf_cig.hpp"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/allowances/voce_anf.hpp"
#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/cig_eventi.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/calendar/record_giorno.hpp"
#include "filing_engine/cig/massimale_cig_2022.hpp"
#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/posting/eventi_archivio.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace lf = labor::files;
namespace bu = pds::buste;
namespace eb = pds::evcigbs;
namespace pr = pds::pres;
using core::Dec;

constexpr int LD = 7;
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_CAUSA = 2048;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_PERCORSO = 260;
// Months are compared as year times 12 plus month: September 2020 is 24249 and August 2020 is
// 24248.
constexpr int PERIODO_TICKET = 2020 * 12 + 9;
constexpr int KIND_CIG_ORDINARIA = 9;

// Payslip.
// Pay items and their definitions.
// evcigbs record of the payslip.
// Authorised event.
// Attendance record of a day.
// Event definition: its pay-item codes.
// Solidarity fund record and company record.

bool unoDi(std::string_view tipo, std::initializer_list<std::string_view> elenco) {
    for (auto e : elenco)
        if (tipo == e) return true;
    return false;
}

// Solidarity-fund event types: "56" to "64" and "80" to "99".
bool tipoFondo(std::string_view tipo) {
    if (tipo.size() != 2 || tipo[0] < '0' || tipo[0] > '9' || tipo[1] < '0' || tipo[1] > '9')
        return false;
    const int n = (tipo[0] - '0') * 10 + (tipo[1] - '0');
    // Two digits cannot exceed 99, so the second range needs no upper bound.
    return (n >= 56 && n <= 64) || n >= 80;
}

bool personalizzazione(const char* causa, std::string_view testo) {
    return pds::inizia(causa, pds::causa::CA_CLASSE, testo);
}

// The item code of an event (empty: no item).
std::string_view codiceEvento(const char* evento, int annoFine, const char* codiceFondo) {
    // Events that pass this test get no item here; ripartisci in quota_anf_eventi_cig.cpp gives a
    // code to such events when the payslip ends after 2021.
    if (fnTestCigMassimaleUnico2022(evento) == 1) return {};
    const std::string_view tipo = pds::testo(evento, pds::evcig::EC_TIPO_CONTRIBUZIONE);
    // The year is that of the payslip's last day. Type "88" gives L021 in 2021, but no item in
    // 2020, because the fund branch below leaves out 88 to 91 as well.
    if (annoFine >= 2021 && unoDi(tipo, {"88", "89", "90", "91"})) return "L021";
    if (unoDi(tipo, {"84", "80"})) return "L022";
    // The fund code is taken as exactly four characters and needs no terminator. Type "56" gets
    // it, while "80" and "84" were already settled as L022.
    if (tipoFondo(tipo) && !unoDi(tipo, {"80", "84", "88", "89", "90", "91"}))
        return std::string_view(codiceFondo, 4);
    return {};
}

bool vuoto(const char* testo, int n) {
    for (int k = 0; k < n; ++k)
        if (testo[k] != ' ' && testo[k] != '\0') return false;
    return true;
}

}  // namespace

// Goes through the days in date order, with a flag for an open run of CIG days and counters for
// Sundays and holidays that wait for the next CIG day. The order matters, since what a weekend or
// holiday is worth depends on the days before and after it.
void fnContaGiorniCigPresenze(int azienda, const char* busta, const char* primo, const char* ultimo,
                              int* giorni, const char* testo) {
    *giorni = 0;
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/pres", azienda);
    isam::ArchivioAperto presenze(percorso, 'r', 'm');
    if (!presenze) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", presenze.errore(), percorso);
        return;
    }
    const std::string_view prefisso(testo);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    bool inCorso = false;
    int festiviSospesi = 0, domenicheSospese = 0;
    std::vector<char> giorno(LUNGHEZZA_RECORD, '\0');
    std::vector<char> evento(LUNGHEZZA_EVENTO, '\0');
    std::vector<char> causa(LUNGHEZZA_CAUSA, '\0');
    for (int32_t n = core::caricaInt32(primo); n <= core::caricaInt32(ultimo); ++n) {
        char data[4];
        core::salvaInt32(data, n);
        // A day without an attendance record is passed over and leaves the run as it stands.
        if (fnLeggiRecordPerData(presenze.handle(), giorno.data(), dipendente, data) != 1) continue;
        const char* g = giorno.data();
        const std::string_view nome = pds::testo(g, pr::PR_GIORNO_SETTIMANA);
        const Dec lavorate = pds::dec(g, pr::PR_ORE);
        Dec cig, altre;
        bool festivo = false;
        for (int k = 0; k < pr::PR_ORE_EVENTO.ripetizioni; ++k) {
            const std::string_view tipo = pds::testo(g, pr::PR_MARCA_EVENTO, k);
            const Dec ore = pds::dec(g, pr::PR_ORE_EVENTO, k);
            if (tipo == "CIG") {
                // Once a holiday mark has been accepted, the CIG entries in later slots of the
                // same day are ignored, so the day is handled as a holiday and not as a CIG day.
                if (festivo || fnLeggiEvento(pds::intero(g, pr::PR_EVENTO, k),
                                             NESSUN_ARCHIVIO_EVENTI, evento.data()) != 1)
                    continue;
                // The event's pay item at 41 and its five further ones.
                for (int v = -1; v < pds::eventi::EV_CAUSALI.ripetizioni; ++v) {
                    // Index -1 stands for the event's main pay item, so one loop tries it first
                    // and then the further ones.
                    const int codice = v < 0
                                           ? pds::intero(evento.data(), pds::eventi::EV_CAUSALE)
                                           : pds::intero(evento.data(), pds::eventi::EV_CAUSALI, v);
                    if (codice != 0 && fnLeggiCausa(codice, causa.data()) == 1 &&
                        personalizzazione(causa.data(), prefisso)) {
                        // The hours are added once per slot, even if several pay items of the
                        // event carry the prefix.
                        cig += ore;
                        break;
                    }
                }
            } else if (tipo == "FES") {
                // A holiday is held back when a run is open, or on a Monday even without one. Any
                // other holiday is treated below like an ordinary day without CIG.
                if (inCorso || nome == "LUN") {
                    festivo = true;
                    ++festiviSospesi;
                }
            } else {
                altre += ore;
            }
        }
        // Worked hours or hours of another event on the same day keep it from counting as a CIG
        // day. With CIG on Friday and Monday and none on the weekend, Friday gives 1, Saturday
        // makes 2, Sunday waits, and Monday adds itself and the Sunday, which makes 4.
        if (lavorate.zero() && altre.zero() && !cig.zero()) {
            *giorni += 1 + festiviSospesi + domenicheSospese;
            festiviSospesi = domenicheSospese = 0;
            inCorso = true;
        } else if (!festivo) {
            // Only a weekday closes the run; a Saturday or Sunday without CIG leaves it open. A
            // held holiday never gets here, so it does not close the run either.
            if (nome != "SAB" && nome != "DOM")
                inCorso = false;
            else if (nome == "SAB" && inCorso)
                ++*giorni;
            else if (nome == "DOM" && inCorso)
                ++domenicheSospese;
        }
    }
}

void fnQuotaANFCigOrdinaria(const char* parametri, const char* busta, const char* causali,
                            const char* chiaveLavoratore, int annoRif, int meseRif,
                            const char* codiceFondo, char* importo) {
    // The amount stays untouched on a null argument. The fund code is not tested, so the caller
    // must pass at least four readable characters.
    if (parametri == nullptr || busta == nullptr || causali == nullptr ||
        chiaveLavoratore == nullptr || importo == nullptr)
        return;
    const int azienda = aziendaParametri(parametri);
    char percorso[LUNGHEZZA_PERCORSO];
    if (fnPathArchivioEvCigBs(azienda, percorso, sizeof percorso) == 0) return;
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    const core::DataCivile ultimo = core::dataDaNumero(fine);
    // If either part is 0, both are replaced, so a given month is never combined with the
    // payslip's year.
    if (annoRif == 0 || meseRif == 0) {
        annoRif = ultimo.anno;
        meseRif = ultimo.mese;
    }
    // Both end days belong to the period: the 1st to the 30th gives 30.
    const int periodoBusta = fine - inizio + 1;
    // Each share is taken on the whole amount and capped at what the earlier items left.
    const Dec intero = Dec::carica(importo, LD);
    Dec residuo = intero;
    std::vector<char> causa(LUNGHEZZA_CAUSA, '\0'), cigBusta(LUNGHEZZA_RECORD, '\0'),
        evento(LUNGHEZZA_RECORD, '\0'), voce(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    // The list ends at the first zero code, and the walk also stops once nothing is left to share
    // out.
    for (int i = 0; i < pds::cbuste::CB_CODICE.ripetizioni && residuo.segno() > 0; ++i) {
        const int codiceVoce = pds::intero(causali, pds::cbuste::CB_CODICE, i);
        if (codiceVoce == 0) break;
        if (fnLeggiCausa(codiceVoce, causa.data()) != 1 ||
            !personalizzazione(causa.data(), "CIGOR "))
            continue;
        // The order of these tests matters: the first call fills the record from which the kind
        // and the event's year, month and number are then read.
        if (fnLeggiEvCigBs(percorso, busta, codiceVoce, cigBusta.data()) != 1 ||
            pds::intero(cigBusta.data(), eb::EB_TIPO_CIG) != KIND_CIG_ORDINARIA ||
            fnLeggiEventoCIG(azienda, pds::intero(cigBusta.data(), eb::EB_ANNO),
                             pds::intero(cigBusta.data(), eb::EB_MESE),
                             pds::intero(busta, bu::BU_POSIZIONE_INPS),
                             pds::intero(cigBusta.data(), eb::EB_EVENTO), evento.data()) != 1)
            continue;
        const std::string_view codice = codiceEvento(evento.data(), ultimo.anno, codiceFondo);
        // A fund code of four blanks is not an empty view and needs its own test; the empty test
        // comes first because an empty view may have no characters behind it.
        if (codice.empty() || vuoto(codice.data(), 4)) continue;
        if (fnPreparaVoceANF(voce.data(), codice.data(), meseRif, annoRif, Dec{}) == 0) return;
        int giorni = 0;
        fnContaGiorniCigPresenze(azienda, busta, pds::posto(cigBusta.data(), eb::EB_DATA_INIZIO),
                                 pds::posto(cigBusta.data(), eb::EB_DATA_FINE), &giorni, "CIGOR");
        if (periodoBusta <= 0) continue;
        // With 6 CIG days in a period of 30 the percentage is 20, so an amount of 100.00 gives a
        // share of 20.00.
        const Dec percentuale =
            Dec::dividi(Dec::daIntero(giorni * 100LL), Dec::daIntero(periodoBusta));
        const Dec quota = arrotondatoValuta(Dec::dividi(intero * percentuale, Dec::daIntero(100)));
        if (quota.segno() <= 0) continue;
        // The "N" is padded to 16 characters, the width of the identifier. The month tested is the
        // month of reference, which may be earlier than the payslip's.
        sbImpostaIdentificativoVoceANF(
            voce.data(), annoRif * 12 + meseRif < PERIODO_TICKET
                             ? "N               "
                             : pds::posto(evento.data(), pds::evcig::EC_AUTORIZZAZIONE));
        // Shares of several events can add up to more than the whole. Two shares of 60.00 on
        // 100.00 post 60.00 and then 40.00, and the loop ends at zero.
        const Dec parte = quota < residuo ? quota : residuo;
        sbImpostaImportoVoceANF(voce.data(), parte);
        // When the item is not posted, its share stays in the caller's amount and is not lost.
        if (fnAggiornaVoceTeleRV(parametri, voce.data(), chiaveLavoratore) != 1) continue;
        char campo[LD];
        parte.salva(campo, LD);
        fnAggiornaRilSal(parametri, pds::posto(voce.data(), pds::tele_rv_voce::RVV_CODICE), campo,
                         chiaveLavoratore);
        residuo -= parte;
        // Saved after each item, so the caller's amount matches the items already posted even if a
        // later round returns early.
        residuo.salva(importo, LD);
    }
}

void sbQuotaANFCigFondoBusta(const char* parametri, const char* recordAzienda, const char* busta,
                             const char* causali, const char* chiaveLavoratore, int annoRif,
                             int meseRif, char* importo) {
    if (parametri == nullptr || recordAzienda == nullptr || busta == nullptr ||
        causali == nullptr || importo == nullptr)
        return;
    std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, '\0');
    // Without a fund record or with a blank code nothing is moved at all, so the L021 and L022
    // items depend on the fund as well.
    if (fnLeggiFondoSolidarieta(aziendaParametri(parametri),
                                pds::intero(recordAzienda, pds::ditte::DT_FONDO_SOLIDARIETA),
                                pds::intero(busta, bu::BU_POSIZIONE_INPS), fondo.data(),
                                busta) != 1 ||
        vuoto(pds::posto(fondo.data(), pds::fonsol::FS_70), pds::fonsol::FS_70.lunghezza))
        return;
    fnQuotaANFCigOrdinaria(parametri, busta, causali, chiaveLavoratore, annoRif, meseRif,
                           pds::posto(fondo.data(), pds::fonsol::FS_70), importo);
}

int fnQuotaANFCigBusta(char* busta, void* dati) {
    auto& c = *static_cast<ContestoQuotaANFCig*>(dati);
    std::vector<char> causali(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    // A payslip whose pay items cannot be read is skipped, and the walk goes on to the next.
    if (lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), lf::MODO_LEGGI, 0) != 0) return 1;
    // The zeros let each payslip use the month of its own last day.
    sbQuotaANFCigFondoBusta(c.parametri, c.recordAzienda, busta, causali.data(), c.chiaveLavoratore,
                            0, 0, c.importo);
    return 1;
}

void sbQuotaANFCigMese(const char* parametri, const char* recordAzienda,
                       const char* chiaveLavoratore, int dipendente, int anno, int mese,
                       char* importo) {
    // The context carries the caller's own amount through the walk. Two payslips with a share of
    // 20 percent each take 20.00 from 100.00 and then 16.00 from the 80.00 left.
    ContestoQuotaANFCig contesto{parametri, recordAzienda, chiaveLavoratore, importo};
    lf::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, dipendente, "AB", 0, mese, ' ', 0, 0,
                                             fnQuotaANFCigBusta, &contesto);
}

}  // namespace kal::filing
