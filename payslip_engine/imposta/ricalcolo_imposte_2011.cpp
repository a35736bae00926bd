#include "payslip_engine/imposta/ricalcolo_imposte_2011.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/ritenute_inps_importo.hpp"
#include "payslip_engine/imposta/imposta_lorda.hpp"
#include "payslip_engine/imposta/tassazione_produttivita.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/aliquota_detassazione.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace sb = pds::sbuste;
namespace lf = labor::files;

constexpr int PROSEGUI = 1;
constexpr int FERMA = 2;
constexpr int NUMERO_VOCI = 40;
constexpr int DIMENSIONE_CAUSA = 32;
constexpr const char* ARCHIVIO_CAUSA = "/usr/pag/base/causa";
constexpr const char* ARCHIVIO_DITTE = "/usr/pag/base/ditte";
// The detaxed amount of the two periods together may not pass 6,000.00.
constexpr long long LIMITE_DETASSAZIONE = 6000;

// The fields of one period in the current payslip's other data.
struct Periodo {
    const pds::Campo& importo;
    const pds::Campo& imposta;
    const pds::Campo& differenza;
};
const Periodo periodi[2] = {
    {ab::AB_IMPONIBILE_SOSTITUTIVA_RIPRESO_1, ab::AB_IMPOSTA_SOSTITUTIVA_RIFIUTATA_1,
     ab::AB_RITENUTA_1998},
    {ab::AB_IMPONIBILE_SOSTITUTIVA_RIPRESO_2, ab::AB_IMPOSTA_SOSTITUTIVA_RIFIUTATA_2,
     ab::AB_RITENUTA_2005},
};

// The ordinary taxation of a period: its base, the tax it bore and its deductions.
struct Totali {
    Dec base, imposta, detrazioni;
};

struct Ricalcolo {
    CalcoloBustaContext* ctx;
    const char* ditta;
    const char* anagrafica;
    char* altriDati;
    std::array<int, 15> causali{};
    Totali periodo[2];
};

// The deductions of a payslip: its own, those of its new-adjustment data and the further
// deduction of its S data.
Dec detrazioniBusta(const char* p, const char* nuovoConguaglio, const char* sbuste) {
    return pds::dec(p, bu::BU_DETRAZIONE_LAVORO_DIPENDENTE) +
           pds::dec(p, bu::BU_DETRAZIONE_CONIUGE) +
           pds::dec(p, bu::BU_DETRAZIONE_FIGLIO_SOSTITUZIONE_CONIUGE) +
           pds::dec(p, bu::BU_DETRAZIONE_FIGLI) + pds::dec(p, bu::BU_DETRAZIONE_ALTRI_FAMILIARI) +
           pds::dec(p, bu::BU_DETRAZIONE_ONERI) +
           pds::dec(nuovoConguaglio, ab::AB_NC_DETRAZIONE_TABELLA) +
           pds::dec(sbuste, sb::SB_ULTERIORE_DETRAZIONE);
}

// The productivity amount of one stored item of payslip `p`: the detaxed hours or days at the
// payslip's pay, an overtime surcharge at its rate, or the item's amount; taken to the days
// worked for a row of kind 'T', net of the employee's INPS, less 28 % for an employee with that
// reduction on a detaxable item.
Dec importoProduttivita(Ricalcolo& r, const char* p, const char* altri, const char* voci, int i,
                        const char* definizione) {
    const std::string_view personalizzazione = pds::testo(definizione, ca::CA_CLASSE);
    const Dec quantita = pds::dec(voci, cb::CB_QUANTITA, i);
    Dec g;
    if (personalizzazione == "DETASS") {
        const char unita = pds::lettera(definizione, ca::CA_UNITA);
        if (unita == 'H')
            g = quantita * pds::dec(p, bu::BU_PAGA_ORARIA);
        else if (unita == 'G')
            g = quantita * pds::dec(p, bu::BU_PAGA_GIORNALIERA);
    } else if (personalizzazione == "MAGDET" &&
               pds::lettera(definizione, ca::CA_MAGGIORAZIONE) != 'S') {
        const Dec base = pds::dec(voci, cb::CB_TARIFFA, i) * quantita;
        g = base + perc(base, pds::dec(voci, cb::CB_PERCENTUALE, i));
    } else {
        g = pds::dec(voci, cb::CB_IMPORTO, i);
    }
    char valore[7];
    scrivi(valore, g);
    if (pds::lettera(voci, cb::CB_SEGNO, i) == 'T')
        fnProporzionaGiorniLavorati(-1, r.ctx, p, valore, 1);
    sbRitenuteINPSImporto(-1, pds::lettera(definizione, ca::CA_ASSOGGETTATA), valore, nullptr,
                          pds::posto(p, bu::BU_ALIQUOTA), r.ctx, altri);
    g = leggi(valore);
    if (pds::lettera(r.anagrafica, di::DIP_RIDUZIONE_28_PRODUTTIVITA) == 'S' &&
        pds::lettera(definizione, ca::CA_BYTE_127) == 'D' &&
        pds::lettera(definizione, ca::CA_CODICE_FISCALE) == '1' && !g.zero())
        g -= perc(g, Dec::daIntero(28));
    return g;
}

}  // namespace

// One payslip of 2011 read: its ordinary taxation into its period's totals, and its detaxed
// amount (and the substitute tax on it) into the current payslip's period fields.
int fnSommaTotaliRicalcolo2011(char* p, void* dati) {
    auto& r = *static_cast<Ricalcolo*>(dati);
    char aliquotaTesto[7];
    const bool conAliquota =
        labor::svc5::fnGetAliquotaDetassazioneW32(pds::intero(p, bu::BU_ANNO), aliquotaTesto) == 1;
    const int mese = pds::intero(p, bu::BU_MESE);
    if (mese > pds::intero(r.ditta, dt::DT_ULTIMO_MESE_RICALCOLO_2011)) return FERMA;
    const char genere = pds::lettera(p, bu::BU_GENERE);
    if (genere == 'A' && pds::lettera(p, bu::BU_SOTTOGENERE) != 'N') return PROSEGUI;
    std::vector<char> altri(DIMENSIONE_RECORD, '\0'), voci(DIMENSIONE_RECORD, '\0'),
        sbuste(2 * DIMENSIONE_RECORD, '\0'), nuovoConguaglio(DIMENSIONE_RECORD, '\0');
    if (lf::fnLAVAccessoAltriDatiBustaW32(p, altri.data(), 1, 0) != 0 ||
        lf::fnLAVLeggiRecordCausaleW32(p, voci.data(), 1, 0) != 0 ||
        lf::fnLAVAccessoDatiArchivioSBusteW32(p, sbuste.data(), 5, 0) != 0 ||
        lf::fnLAVAccessoDatiNuovoConguaglioW32(p, nuovoConguaglio.data(), 1, 0) != 0)
        return PROSEGUI;
    // An employee who took ordinary taxation on it has nothing detaxed.
    if (pds::lettera(altri.data(), ab::AB_TASSAZIONE_ORDINARIA) == 'S') return PROSEGUI;
    if (mese != 1 && mese != 2) return PROSEGUI;
    const int n = mese - 1;
    Totali& t = r.periodo[n];
    const Periodo& campi = periodi[n];
    if (genere == 'B') {
        const Dec detrazioni = detrazioniBusta(p, nuovoConguaglio.data(), sbuste.data());
        t.base = pds::dec(p, bu::BU_IMPONIBILE_IRPEF);
        Dec imposta = pds::dec(p, bu::BU_IMPOSTA_DOVUTA);
        // The adjustment month's tax is the year's balance with the month's tax, or the gross
        // tax less the deductions.
        if (mese == pds::intero(r.ditta, dt::DT_MESE_CONGUAGLIO)) {
            if (!imposta.zero())
                imposta += pds::dec(p, bu::BU_SALDO_CONGUAGLIO);
            else
                imposta = std::max(pds::dec(p, bu::BU_IMPOSTA_LORDA) - detrazioni, Dec{});
        }
        t.imposta += imposta;
        t.detrazioni += detrazioni;
    }
    if (pds::lettera(r.ditta, dt::DT_IMPORTI_DETASSATI_BUSTE) == 'S') {
        aggiungi(pds::posto(r.altriDati, campi.importo),
                 pds::dec(altri.data(), ab::AB_IMPONIBILE_IRPEF_L208));
        aggiungi(pds::posto(r.altriDati, campi.imposta),
                 pds::dec(altri.data(), ab::AB_IMPOSTA_SOSTITUTIVA_PRODUTTIVITA));
        return PROSEGUI;
    }
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(voci.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        char definizione[DIMENSIONE_RECORD] = {};
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, DIMENSIONE_CAUSA, ARCHIVIO_CAUSA,
                                                definizione, 1) != 1)
            continue;
        if (std::find(r.causali.begin(), r.causali.end(), codice) == r.causali.end()) continue;
        aggiungi(pds::posto(r.altriDati, campi.importo),
                 importoProduttivita(r, p, altri.data(), voci.data(), i, definizione));
    }
    // Period 2 detaxes what period 1 left of the limit.
    Dec limite = Dec::daIntero(LIMITE_DETASSAZIONE);
    if (n == 1) limite -= pds::dec(r.altriDati, periodi[0].importo);
    if (pds::dec(r.altriDati, campi.importo) > limite)
        pds::setDec(r.altriDati, campi.importo, limite);
    if (conAliquota)
        pds::setDec(r.altriDati, campi.imposta,
                    arrotonda(perc(pds::dec(r.altriDati, campi.importo), leggi(aliquotaTesto)), 0));
    return PROSEGUI;
}

void fnImpostaPerScaglioni(const CalcoloBustaContext* ctx, const char* base, const char* imposta,
                           const char* detrazioni, const char* importo, char* risultato) {
    Dec r = leggi(risultato) + fnImpostaScaglioniContesto(ctx, leggi(base) + leggi(importo));
    r -= leggi(detrazioni);
    r -= leggi(imposta);
    scrivi(risultato, r);
}

namespace {

int fnBustaConDati2011(char* p, void* dati) {
    char altri[DIMENSIONE_RECORD] = {};
    if (lf::fnLAVAccessoAltriDatiBustaW32(p, altri, 1, 0) != 0) return PROSEGUI;
    if (!pds::dec(altri, periodi[0].importo).zero() || !pds::dec(altri, periodi[1].importo).zero())
        return PROSEGUI;
    *static_cast<int*>(dati) = 0;
    return FERMA;
}

// The month pairs of the settling payslip's month and the company's paired month.
bool coppiaAmmessa(const char* ditta, const char* busta) {
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int abbinato = pds::intero(ditta, dt::DT_MESE_ABBINATO_2011);
    const auto coppia = [&](int a, int b) { return mese == a && abbinato == b; };
    if (pds::lettera(ditta, dt::DT_COPPIE_MESI_2011) == '1')
        return coppia(6, 7) || coppia(7, 8) || coppia(11, 12);
    return coppia(6, 8) || coppia(10, 12) ||
           (coppia(7, 8) && fnEsisteBustaAnnoConDati2011(busta, 6) == 0) ||
           (coppia(11, 12) && fnEsisteBustaAnnoConDati2011(busta, 10) == 0);
}

// The company's record of kind 'B' with the pay items of the productivity pay.
bool causaliProduttivita(const char* ditta, std::array<int, 15>& causali) {
    isam::ArchivioAperto archivio(ARCHIVIO_DITTE, 'r', 'm');
    if (!archivio) return false;
    std::vector<char> record(
        static_cast<std::size_t>(std::max(archivio.lunghezzaRecord(), DIMENSIONE_RECORD)), '\0');
    pds::setLettera(record.data(), dt::DT_TIPO, 'B');
    pds::setIntero(record.data(), dt::DT_DITTA, pds::intero(ditta, dt::DT_DITTA));
    if (archivio.leggiEsatto(record) != 0) return false;
    for (int i = 0; i < 15; ++i)
        causali[static_cast<std::size_t>(i)] =
            pds::intero(record.data(), dt::DT_B_CAUSALI_PRODUTTIVITA, i);
    return true;
}

}  // namespace

int fnEsisteBustaAnnoConDati2011(const char* busta, int primoMese) {
    int esiste = 1;
    lf::fnLAVFunzioneStandardLetturaBusteW32(pds::intero(busta, bu::BU_ANNO), primoMese,
                                             pds::intero(busta, bu::BU_DIPENDENTE), "B", 0, 12, ' ',
                                             0, 0, fnBustaConDati2011, &esiste);
    return esiste;
}

void sbRicalcoloImposte2011(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                            const char* busta, char* altriDati) {
    if (ctx == nullptr || ditta == nullptr || anagrafica == nullptr || busta == nullptr ||
        altriDati == nullptr)
        return;
    for (const Periodo& p : periodi)
        for (const pds::Campo* c : {&p.importo, &p.imposta, &p.differenza})
            pds::setDec(altriDati, *c, Dec{});
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (pds::lettera(anagrafica, di::DIP_SENZA_DETASSAZIONE_2011) == 'N' ||
        pds::lettera(busta, bu::BU_GENERE) != 'B' || pds::intero(busta, bu::BU_NUMERO) > 0 ||
        pds::intero(ditta, dt::DT_ULTIMO_MESE_RICALCOLO_2011) == 0 ||
        pds::intero(ditta, dt::DT_MESE_ABBINATO_2011) == 0 ||
        pds::intero(busta, bu::BU_ANNO) != 2011 ||
        (mese != 6 && mese != 7 && mese != 10 && mese != 11))
        return;
    if (!coppiaAmmessa(ditta, busta)) return;
    Ricalcolo r{ctx, ditta, anagrafica, altriDati, {}, {}};
    if (!causaliProduttivita(ditta, r.causali)) return;
    lf::fnLAVFunzioneStandardLetturaBusteW32(2011, 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB",
                                             -1, mese, pds::lettera(busta, bu::BU_GENERE),
                                             pds::intero(busta, bu::BU_NUMERO), 0,
                                             fnSommaTotaliRicalcolo2011, &r);
    // What ordinary taxation would have charged on the detaxed amount beyond the substitute tax.
    for (int n = 0; n < 2; ++n) {
        const Totali& t = r.periodo[n];
        char base[7], imposta[7], detrazioni[7], differenza[7];
        scrivi(base, t.base);
        scrivi(imposta, t.imposta);
        scrivi(detrazioni, t.detrazioni);
        scrivi(differenza, Dec{});
        fnImpostaPerScaglioni(ctx, base, imposta, detrazioni,
                              pds::posto(altriDati, periodi[n].importo), differenza);
        const Dec d = arrotonda(leggi(differenza) - pds::dec(altriDati, periodi[n].imposta), 0);
        pds::setDec(altriDati, periodi[n].differenza, std::max(d, Dec{}));
    }
}

}  // namespace kal::payslip
