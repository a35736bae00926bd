#include "collab_payslip/interfaccia/causali_irpef_sub.hpp"

#include <cstring>
#include <memory>
#include <vector>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/impostazione_contesto_sub.hpp"
#include "collab_payslip/imposta/gruppi_detrazioni_sub.hpp"
#include "platform/base/campi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::collab {

namespace {

namespace sa = pds::sub_abuste;
namespace sb = pds::sub_buste;
namespace sc = pds::sub_dati_conguaglio;
namespace sd = pds::sub_dip;
namespace bh = pds::busta_host;
namespace host = pds::host_busta::host;

constexpr int TIPO_DECIMALE = 5;
constexpr int TIPO_INTERO = 1;

struct Riporto {
    const pds::Campo* destinazione;
    const pds::Campo* origine;
};

// A payslip already saved: the current year's adjustment figures back into its adjustment data.
constexpr Riporto NEL_CONGUAGLIO[] = {
    {&sc::SC_IMPONIBILE_FISCALE_ANNO, &sa::SA_DIFFERITO_IMPONIBILE_ANNO},
    {&sc::SC_RITENUTE_ANNO_BUSTE, &sa::SA_DIFFERITO_RITENUTE_BUSTE},
    {&sc::SC_IMPONIBILE_FISCALE, &sa::SA_DIFFERITO_IMPONIBILE_FISCALE},
    {&sc::SC_IMPONIBILE_ALTRE_AZIENDE, &sa::SA_DIFFERITO_IMPONIBILE_ALTRE_AZIENDE},
    {&sc::SC_ONERI_DEDUCIBILI, &sa::SA_DIFFERITO_ONERI_DEDUCIBILI},
    {&sc::SC_IMPOSTA_LORDA, &sa::SA_DIFFERITO_IMPOSTA_LORDA},
    {&sc::SC_DETRAZIONE_CONIUGE_CONGUAGLIO, &sa::SA_DIFFERITO_DETRAZIONE_CONIUGE},
    {&sc::SC_DETRAZIONE_FIGLI_CONGUAGLIO, &sa::SA_DIFFERITO_DETRAZIONE_FIGLI},
    {&sc::SC_DETRAZIONE_FIGLIO_IN_LUOGO_CONGUAGLIO, &sa::SA_DIFFERITO_DETRAZIONE_FIGLIO_IN_LUOGO},
    {&sc::SC_DETRAZIONE_ALTRI_CONGUAGLIO, &sa::SA_DIFFERITO_DETRAZIONE_ALTRI},
    {&sc::SC_DETRAZIONE_LAVORO_CONGUAGLIO, &sa::SA_DETRAZIONE_LAVORO_ANNO},
    {&sc::SC_ULTERIORE_DL3_CONGUAGLIO, &sa::SA_DIFFERITO_ULTERIORE_DL3},
    {&sc::SC_TOTALE_ONERI_DETRAIBILI, &sa::SA_DIFFERITO_ONERI_DETRAIBILI},
    {&sc::SC_CREDITO_ONERI, &sa::SA_DIFFERITO_CREDITO_ONERI},
    {&sc::SC_BASE_CREDITO_1, &sa::SA_DIFFERITO_BASE_CREDITO_1},
    {&sc::SC_BASE_CREDITO_2, &sa::SA_DIFFERITO_BASE_CREDITO_2},
    {&sc::SC_BASE_CREDITO_3, &sa::SA_DIFFERITO_BASE_CREDITO_3},
    {&sc::SC_CONTRIBUTO_AGGIUNTIVO, &sa::SA_DIFFERITO_CONTRIBUTO_AGGIUNTIVO},
    {&sc::SC_TOTALE_DETRAZIONI_CREDITI, &sa::SA_DIFFERITO_TOTALE_DETRAZIONI},
    {&sc::SC_RITENUTE_ANNO, &sa::SA_DIFFERITO_RITENUTE_ANNO},
    {&sc::SC_RITENUTE_ALTRI_RAPPORTI, &sa::SA_DIFFERITO_RITENUTE_ALTRI_RAPPORTI},
    {&sc::SC_IMPOSTA_NETTA, &sa::SA_DIFFERITO_IMPOSTA_NETTA},
    {&sc::SC_ULTERIORE_FAMIGLIE, &sa::SA_DIFFERITO_ULTERIORE_FAMIGLIE},
    {&sc::SC_ULTERIORE_FAMIGLIE_ECCEDENZA, &sa::SA_DIFFERITO_ULTERIORE_ECCEDENZA},
    {&sc::SC_CREDITO_GIORNI, &sa::SA_DIFFERITO_CREDITO_GIORNI},
    {&sc::SC_IMPOSTA_NETTA_NON_DOVUTA, &sa::SA_DIFFERITO_IMPOSTA_NON_DOVUTA},
    {&sc::SC_REDDITO_NETTO_ONERI, &sa::SA_DIFFERITO_REDDITO_NETTO_ONERI},
};

// Both kinds of payslip: the current year's balance parts and surtaxes into the payslip.
constexpr Riporto NELLA_BUSTA[] = {
    {&sb::SB_SALDO_NON_REGOLATO, &sa::SA_DIFFERITO_SALDO_NON_REGOLATO},
    {&sb::SB_RIMBORSO_RIPORTATO, &sa::SA_DIFFERITO_RIMBORSO_RIPORTATO},
    {&sb::SB_ADDIZIONALE_REGIONALE_TRATTENUTA, &sa::SA_REGIONALE_TRATTENUTA},
    {&sb::SB_ADDIZIONALE_REGIONALE_DOVUTA, &sa::SA_REGIONALE_DOVUTA},
    {&sb::SB_SALDO_REGIONALE_TRATTENUTO, &sa::SA_DIFFERITO_REGIONALE_RESIDUA},
    {&sb::SB_ADDIZIONALE_COMUNALE_DOVUTA, &sa::SA_COMUNALE_DOVUTA},
    {&sb::SB_ADDIZIONALE_COMUNALE_TRATTENUTA, &sa::SA_COMUNALE_TRATTENUTA},
    {&sb::SB_ACCONTO_COMUNALE_TRATTENUTO, &sa::SA_DIFFERITO_ACCONTO_COMUNALE},
    {&sb::SB_SALDO_COMUNALE_TRATTENUTO, &sa::SA_DIFFERITO_COMUNALE_RESIDUA},
    {&sb::SB_SALDO_ADDIZIONALE_REGIONALE, &sa::SA_SALDO_REGIONALE},
    {&sb::SB_SALDO_ADDIZIONALE_COMUNALE, &sa::SA_SALDO_COMUNALE},
    {&sb::SB_IRPEF_DOVUTA, &sa::SA_DIFFERITO_IRPEF_DOVUTA},
    {&sb::SB_REDDITO_ADDIZIONALI, &sa::SA_DIFFERITO_REDDITO_ADDIZIONALI},
};

Dec val(const char* r, const pds::Campo& c) {
    return pds::dec(r, c);
}

// An amount as the host's 12-character text with two decimals; nothing without a text.
void testoImporto(char* testo, Dec importo) {
    if (testo == nullptr) return;
    char campo[7];
    importo.salva(campo, 7);
    base::cfload(testo, campo, 0, 7, base::TIPO_DECIMALE, 12, 2);
}

// A flag that says no: 'N', or blank.
bool segnoNo(char c) {
    return c == 'N' || c == ' ' || c == '\0';
}

}  // namespace

void sbSommaOCopiaCampo(int modo, char* destinazione, const char* origine, int tipo) {
    if (tipo == TIPO_DECIMALE) {
        const Dec v = Dec::carica(origine, 7);
        (modo == 1 ? Dec::carica(destinazione, 7) + v : v).salva(destinazione, 7);
    } else if (tipo == TIPO_INTERO) {
        int16_t a = 0, d = 0;
        std::memcpy(&a, origine, 2);
        std::memcpy(&d, destinazione, 2);
        const int16_t v = modo == 1 ? static_cast<int16_t>(d + a) : a;
        std::memcpy(destinazione, &v, 2);
    }
}

void sbRiportaDatiConguaglioSub(int modo, int mese, char* b, const char* d, char* e) {
    if ((mese != 1 && mese != 2) || mese != pds::intero(b, sb::SB_MESE) ||
        pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) != 'S')
        return;
    std::vector<char> anagrafica(LUNGHEZZA_RECORD, '\0');
    const char ricalcolo = labor::files::fnLAVAccessoAnagraficaDipendentiW32(
                               anagrafica.data(), pds::intero(b, sb::SB_ANNO),
                               pds::intero(b, sb::SB_COLLABORATORE), 1, 0) == 0
                               ? pds::lettera(anagrafica.data(), sd::SD_RIMBORSI_NEL_RICALCOLO)
                               : ' ';
    const auto riporta = [modo](char* verso, const pds::Campo& a, const char* da,
                                const pds::Campo& di) {
        sbSommaOCopiaCampo(modo, pds::posto(verso, a), pds::posto(da, di),
                           a.tipo == pds::TipoCampo::Intero ? TIPO_INTERO : TIPO_DECIMALE);
    };
    if (pds::lettera(b, sb::SB_REGISTRATA) == '1') {
        for (const Riporto& r : NEL_CONGUAGLIO)
            riporta(e, *r.destinazione, d, *r.origine);
        std::memcpy(pds::posto(e, sc::SC_CREDITI_ANNO, 0),
                    pds::posto(d, sa::SA_DIFFERITO_CREDITO_ANNO_1), 7);
        std::memcpy(pds::posto(e, sc::SC_CREDITI_ANNO, 1),
                    pds::posto(d, sa::SA_DIFFERITO_CREDITO_ANNO_2), 7);
        riporta(e, sc::SC_GIORNI, d, sa::SA_DIFFERITO_GIORNI);
        riporta(e, sc::SC_TOTALE_RIDUZIONI, e, sc::SC_TOTALE_RIDUZIONI_DIFFERITO);
    } else {
        // The payslip's own refund figures; the other figures of the current year have no place
        // in the payslip and nothing here reads them.
        riporta(b, sb::SB_CREDITO_RESIDUO, d, sa::SA_DIFFERITO_CREDITO_GIORNI);
        riporta(b, sb::SB_SALDO_CONGUAGLIO, d, sa::SA_DIFFERITO_IMPOSTA_NON_DOVUTA);
        riporta(b, sb::SB_ADDIZIONALE_COMUNALE_DOVUTA, b, sb::SB_ADDIZIONALE_COMUNALE_TRATTENUTA);
    }
    if (ricalcolo == 'S' || val(d, sa::SA_DIFFERITO_SALDO_CONGUAGLIO).segno() < 0)
        riporta(b, sb::SB_SALDO_CONGUAGLIO, d, sa::SA_DIFFERITO_SALDO_CONGUAGLIO);
    for (const Riporto& r : NELLA_BUSTA)
        riporta(b, *r.destinazione, d, *r.origine);
}

int fnCaricaCausaliIRPEFSub(const char* b, const char* e, const char* a, Dec& rimborso,
                            Dec& integrativo) {
    rimborso = integrativo = Dec{};
    const Dec lorda = val(b, sb::SB_IRPEF_LORDA);
    const Dec mese = val(b, sb::SB_IRPEF_NETTA);
    Dec netta = lorda - fnTotaleCampiGruppoBustaSub(b, e, GruppoDetrazioniSub::Mese) -
                pds::dec(e, sc::SC_ULTERIORE_DETRAZIONE, 0);
    if (netta.segno() < 0) netta = Dec{};
    if (lorda < mese || netta < mese) return 0;
    const bool inBusta = pds::lettera(a, sd::SD_RIMBORSI_IN_BUSTA) == 'N';
    const bool differito = pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) == 'S';
    const Dec saldo = val(b, sb::SB_SALDO_CONGUAGLIO);
    const Dec credito = val(b, sb::SB_CREDITO_RESIDUO);
    if (pds::lettera(b, sb::SB_CONGUAGLIO_RICHIESTO) != 'S' ||
        pds::lettera(b, sb::SB_TIPO_COLLABORATORE) == '5') {
        if (!credito.zero()) rimborso = credito;
        if (!differito && inBusta) {
            integrativo = netta - mese;
            if (integrativo.segno() < 0) integrativo = Dec{};
        } else if (differito && inBusta && saldo.segno() > 0) {
            integrativo = saldo;
        }
    } else if (!differito) {
        if (pds::lettera(b, sb::SB_GENERE) == 'A' && pds::lettera(b, sb::SB_CONGUAGLIO) == 'C') {
            if (credito.segno() > 0) rimborso = credito;
        } else if (netta.segno() > 0 && saldo.segno() > 0) {
            if (pds::lettera(b, sb::SB_SENZA_AVVISI) == 'S') {
                integrativo = saldo - credito;
                rimborso = credito;
            } else if (inBusta) {
                integrativo = saldo;
            }
        }
    } else if (inBusta && saldo.segno() > 0) {
        integrativo = saldo;
    }
    integrativo = integrativo + val(e, sc::SC_SOLIDARIETA_DA_TRATTENERE);
    return -1;
}

int fnCaricaCausaliIRPEFEsportataSub(const char* busta, const char* altriDati,
                                     const char* datiConguaglio, int ditta, int valuta,
                                     char* testoRimborso, char* testoIntegrativo, int modo) {
    if (busta == nullptr || altriDati == nullptr || datiConguaglio == nullptr) return 0;
    auto ctx = std::make_unique<CalcoloBustaSubContext>();
    std::vector<char> record(host::DIMENSIONE, '\0');
    std::memcpy(pds::posto(record.data(), bh::BH_SLOT_BUSTA), busta, LUNGHEZZA_RECORD);
    std::memcpy(pds::posto(record.data(), bh::BH_SLOT_ALTRI_DATI), altriDati, LUNGHEZZA_RECORD);
    std::memcpy(pds::posto(host::operazione(record.data()),
                           pds::busta_host_operazione::BHO_SLOT_NUOVO_CONGUAGLIO),
                datiConguaglio, LUNGHEZZA_RECORD);
    pds::host_busta::scriviParola(record.data(), bh::BH_AZIENDA, ditta);
    pds::host_busta::scriviParola(record.data(), bh::BH_VALUTA, valuta);
    pds::host_busta::scriviParola(record.data(), bh::BH_MODO, modo);
    if (fnInizializzaContestoSub(ctx.get(), record.data(), 1) == 0) return 0;
    std::vector<char> scheda(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            scheda.data(), pds::intero(ctx->busta, sb::SB_ANNO),
            pds::intero(ctx->busta, sb::SB_COLLABORATORE), 1, 0) != 0)
        return 0;
    std::vector<char> copia(ctx->busta, ctx->busta + LUNGHEZZA_RECORD);
    sbRiportaDatiConguaglioSub(1, pds::intero(ctx->ditta, pds::sub_ditte::DS_MESE_CONGUAGLIO),
                               copia.data(), ctx->altriDati, ctx->datiConguaglio);
    Dec rimborso, integrativo;
    const int esito = fnCaricaCausaliIRPEFSub(copia.data(), datiConguaglio, ctx->anagrafica,
                                              rimborso, integrativo);
    testoImporto(testoRimborso, rimborso);
    testoImporto(testoIntegrativo, integrativo);
    return esito;
}

void fnImponibileIRPEFNoTaxSub(const char* busta, const char* anagrafica, const char* altriDati,
                               const char* datiConguaglio, Dec& reddito, Dec& imponibile,
                               int conImponibile) {
    reddito = imponibile = Dec{};
    const bool conguaglio = pds::lettera(busta, sb::SB_CONGUAGLIO) == 'C';
    // The income the payslip was worked on, else the one the master carries.
    Dec dichiarato = val(busta, sb::SB_REDDITO_DETRAZIONI);
    if (dichiarato.zero()) dichiarato = val(anagrafica, sd::SD_REDDITO_DETRAZIONI);
    const Dec redditoConguaglio = val(datiConguaglio, sc::SC_REDDITO_DETRAZIONI);
    if (pds::intero(busta, sb::SB_ANNO) < 2007) {
        reddito = conguaglio ? redditoConguaglio : dichiarato;
        return;
    }
    if (segnoNo(pds::lettera(anagrafica, sd::SD_DETRAZIONI_FAMILIARI)) &&
        segnoNo(pds::lettera(anagrafica, sd::SD_DETRAZIONE_LAVORO)))
        return;
    if (conImponibile != 0) {
        imponibile = redditoConguaglio;
        reddito = pds::lettera(busta, sb::SB_FINE_COLLABORAZIONE) == 'S'
                      ? val(altriDati, sa::SA_REDDITO_DETRAZIONE_LAVORO)
                      : dichiarato;
    } else {
        reddito = conguaglio ? redditoConguaglio : dichiarato;
    }
}

void sbCalcolaImponibileIRPEFNoTaxEsportataSub(const char* busta, const char* anagrafica,
                                               const char* altriDati, const char* datiConguaglio,
                                               char* testoImponibile, char* testoReddito,
                                               int conImponibile) {
    if (busta == nullptr || anagrafica == nullptr || altriDati == nullptr ||
        datiConguaglio == nullptr)
        return;
    Dec reddito, imponibile;
    fnImponibileIRPEFNoTaxSub(busta, anagrafica, altriDati, datiConguaglio, reddito, imponibile,
                              conImponibile);
    testoImporto(testoReddito, reddito);
    testoImporto(testoImponibile, imponibile);
}

}  // namespace kal::collab
