/*
 * Works out the year-end pension-fund figures of one employee: the months that count, whether a
 * yearly ceiling applies, and the shares the current payslip must carry to bring the year to what
 * is due. The year being settled selects the employee's master, and that master selects the fund
 * record; the ceiling test and the recalculation both start this way. The recalculation joins the
 * yearly card, stored payslips not yet on it and the context's payslip, then overwrites that
 * payslip's two shares. The month count is a parameter, so the caller must have it beforehand.
 */
#include "payslip_engine/fondi/fondi_pensione_fine_anno.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/fondi/fondi_pensione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace fo = pds::fondo;
namespace nu = pds::numerica;
using core::Dec;

const pds::Campo& progressivo(std::string_view nome) {
    for (const pds::Campo& c : nu::NU_PROGRESSIVI)
        if (c.nome == nome) return c;
    return nu::NU_PROGRESSIVI[0];
}

// The fields of one of the fund's two contribution sets.
struct CampiFondo {
    // The members are references filled by position in campiFondo, so reordering them here without
    // reordering both initialisers would silently read other fields.
    const pds::Campo &aziendaPerc, &dipendentePerc, &massimale, &limite, &aziendaUlteriore,
        &dipendenteUlteriore;
    const pds::Campo &baseScheda, &aziendaScheda, &dipendenteScheda;
    // The role given here decides how a payslip field is used, whatever its own name: in the first
    // set BU_FONDO holds the company share and BU_FP_RETRIBUZIONE_CONVENZIONALE the worker share.
    const pds::Campo &baseBusta, &aziendaBusta, &dipendenteBusta;
    const pds::Campo& dipendenteAnagrafica;
};

// Only 2 selects the second set; any other value falls to the first. Both tables are built once,
// on the first call, and hold references to the descriptors rather than copies.
const CampiFondo& campiFondo(int tipo) {
    static const CampiFondo primo{fo::FO_AZIENDA_FONDO_1,
                                  fo::FO_DIPENDENTE_FONDO_1,
                                  fo::FO_MASSIMALE_1,
                                  fo::FO_LIMITE_1,
                                  fo::FO_AZIENDA_ULTERIORE_1,
                                  fo::FO_DIPENDENTE_ULTERIORE_1,
                                  nu::NU_IMPONIBILE_FONDO_1,
                                  nu::NU_AZIENDA_FONDO_1,
                                  nu::NU_DIPENDENTE_FONDO_1,
                                  bu::BU_IMPONIBILE_FONDO_MESE,
                                  bu::BU_FONDO,
                                  bu::BU_FP_RETRIBUZIONE_CONVENZIONALE,
                                  dip::DIP_DIPENDENTE_FONDO_1};
    static const CampiFondo secondo{fo::FO_AZIENDA_FONDO_2,
                                    fo::FO_DIPENDENTE_FONDO_2,
                                    fo::FO_MASSIMALE_2,
                                    fo::FO_LIMITE_2,
                                    fo::FO_AZIENDA_ULTERIORE_2,
                                    fo::FO_DIPENDENTE_ULTERIORE_2,
                                    progressivo("NU_PROGRESSIVO_0090"),
                                    nu::NU_AZIENDA_FONDO_2,
                                    nu::NU_DIPENDENTE_FONDO_2,
                                    bu::BU_IMPONIBILE_TFR_MESE,
                                    bu::BU_FONDO_2,
                                    bu::BU_FP_RETRIBUZIONE_UTILE_TFR,
                                    dip::DIP_DIPENDENTE_FONDO_2};
    return tipo == 2 ? secondo : primo;
}

// The year whose figures the adjustment settles: the year before for a January or February
// payslip of the company's adjustment month that is not a deferred adjustment.
int annoConguaglio(const CalcoloBustaContext* ctx) {
    // With adjustment month 2, a February 2024 payslip not marked 'S' settles 2023, while a March
    // 2024 one settles 2024.
    const char* busta = ctx->recordBusta;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool precedente = (mese == 1 || mese == 2) &&
                            mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO) &&
                            pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S';
    return pds::intero(busta, bu::BU_ANNO) - (precedente ? 1 : 0);
}

// The employee's master of the adjustment year and the record of its fund.
bool anagraficaEFondo(const CalcoloBustaContext* ctx, const char* anagrafica, int anno,
                      char* master, char* fondo) {
    // The passed `anagrafica` supplies just the employee number. The fund key must come from the
    // master of the settled year, since the employee may have had another fund then.
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(master, anno,
                                                          pds::intero(anagrafica, dip::DIP_NUMERO),
                                                          labor::files::MODO_LEGGI, 0) != 0)
        return false;
    (void)ctx;
    const int codice = pds::intero(master, dip::DIP_CODICE_FONDO);
    const int sezione = pds::intero(master, dip::DIP_SOTTOCODICE_FONDO);
    // A fund is identified by code and section together, so either one at zero means there is no
    // fund to read.
    if (codice == 0 || sezione == 0) return false;
    return fnLeggiTabellaBusta(sezione, codice, 'S', ARCHIVIO_FONDO_PENSIONE, fondo, 0) == 1;
}

// Multiplies before dividing: 9,000 at 2 gives 18,000 / 100 = 180.
Dec percentuale(Dec base, Dec perc) {
    return Dec::dividi(base * perc, Dec::daIntero(100));
}

// The rounding routine works in place on the 7-byte form, hence the trip through a buffer; the
// currency flag is passed on as 0 or 1.
Dec arrotondato(Dec importo) {
    char v[7];
    importo.salva(v, 7);
    labor::svc4::fnArrotondLire_EuroW32(v, 0, valoriModulo().flagValuta != 0 ? 1 : 0);
    return Dec::carica(v, 7);
}

}  // namespace

int fnMesiFondoAnno(int32_t assunzione, int32_t inizioFondo, int32_t fine, const char* busta) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const auto nellAnno = [anno](int32_t d) { return d > 0 && core::dataDaNumero(d).anno == anno; };
    core::DataCivile inizio{anno, 1, 1};
    // A fund start date that is set excludes the hiring date even when it lies in another year;
    // the start then stays at 1 January.
    if (inizioFondo > 0) {
        if (nellAnno(inizioFondo)) inizio = core::dataDaNumero(inizioFondo);
    } else if (nellAnno(assunzione)) {
        inizio = core::dataDaNumero(assunzione);
    }
    const core::DataCivile termine =
        fine > 0 ? core::dataDaNumero(fine) : core::DataCivile{anno, 12, 31};
    // Month numbers can be subtracted only within one year, so this test has to come before the
    // count.
    if (inizio.anno != termine.anno) return 12;
    int mesi = termine.mese - inizio.mese + 1;
    // The start day itself counts. From 20 March there are 31 - 20 + 1 = 12 days, so March drops
    // out and the months to December fall from 10 to 9; from 17 March there are 15 and March
    // stays.
    if (fnGiorniMese(inizio.mese, inizio.anno) - inizio.giorno + 1 < 15) --mesi;
    if (termine.giorno < 15) --mesi;
    return mesi;
}

int fnFondoConMassimaleAnnuo(CalcoloBustaContext* ctx, const char* anagrafica, int tipo) {
    std::vector<char> master(DIMENSIONE_RECORD, '\0'), fondo(DIMENSIONE_RECORD, '\0');
    if (!anagraficaEFondo(ctx, anagrafica, annoConguaglio(ctx), master.data(), fondo.data()))
        return 0;
    const CampiFondo& c = campiFondo(tipo);
    const pds::Campo& con = tipo == 2 ? fo::FO_CON_MASSIMALE_2 : fo::FO_CON_MASSIMALE_1;
    // Both the 'S' mark and an amount are required, because a ceiling of zero would prorate to
    // zero and leave no base for the ordinary percentages.
    return pds::lettera(fondo.data(), con) == 'S' && !pds::dec(fondo.data(), c.massimale).zero()
               ? 1
               : 0;
}

void sbRicalcoloFondoFineAnno(CalcoloBustaContext* ctx, int mesi, int tipo,
                              const char* anagrafica) {
    const int anno = annoConguaglio(ctx);
    std::vector<char> master(DIMENSIONE_RECORD, '\0'), f(DIMENSIONE_RECORD, '\0');
    if (!anagraficaEFondo(ctx, anagrafica, anno, master.data(), f.data())) return;
    const CampiFondo& c = campiFondo(tipo);
    // Fixed amounts exist for the first set only; they switch off the percentage calculation and
    // change which payslips are summed below.
    const bool importiFissi = tipo == 1 && pds::lettera(f.data(), fo::FO_MODO_FONDO_1) == 'F';
    const Dec n = Dec::daIntero(mesi);
    // A yearly ceiling of 12,000 over 9 months becomes 1,000 * 9 = 9,000. The limit is prorated
    // likewise, and zero stays zero to mean that nothing is due above the ceiling.
    const Dec tetto = Dec::dividi(pds::dec(f.data(), c.massimale), Dec::daIntero(12)) * n;
    const Dec limite = pds::dec(f.data(), c.limite).zero()
                           ? Dec{}
                           : Dec::dividi(pds::dec(f.data(), c.limite), Dec::daIntero(12)) * n;
    std::vector<char> scheda(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno,
                                                        pds::intero(anagrafica, dip::DIP_NUMERO),
                                                        labor::files::MODO_LEGGI, 0) != 0)
        return;
    char* busta = ctx->recordBusta;
    // This payslip's base is included from the start, while its shares are not, as they are the
    // result being sought.
    Dec base = pds::dec(scheda.data(), c.baseScheda) + pds::dec(busta, c.baseBusta);
    Dec azienda = pds::dec(scheda.data(), c.aziendaScheda);
    Dec dipendente = pds::dec(scheda.data(), c.dipendenteScheda);

    // The year's payslips not yet on the card; of this month and kind, those before this one
    // (a fund paid in fixed amounts counts this one's stored shares too).
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (buste) {
        std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
        const int numero = pds::intero(anagrafica, dip::DIP_NUMERO);
        // Only type, year and employee are set, the rest of the key staying zero, so that reading
        // begins at the employee's first payslip of the year; the loop stops at the first record
        // outside that group.
        pds::setLettera(r.data(), bu::BU_TIPO, 'B');
        pds::setIntero(r.data(), bu::BU_ANNO, anno);
        pds::setIntero(r.data(), bu::BU_DIPENDENTE, numero);
        for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
            const char* b = r.data();
            if (pds::lettera(b, bu::BU_TIPO) != 'B' || pds::intero(b, bu::BU_ANNO) != anno ||
                pds::intero(b, bu::BU_DIPENDENTE) != numero)
                break;
            const char genere = pds::lettera(b, bu::BU_GENERE);
            // Payslips marked 'S' are already in the card's totals and would be counted twice.
            if ((genere != 'A' && genere != 'B') || pds::lettera(b, bu::BU_AGGIORNA_SCHEDA) == 'S')
                continue;
            const bool stessoMese =
                pds::intero(b, bu::BU_MESE) == pds::intero(busta, bu::BU_MESE) &&
                genere == pds::lettera(busta, bu::BU_GENERE);
            const int suo = pds::intero(b, bu::BU_NUMERO);
            const int questo = pds::intero(busta, bu::BU_NUMERO);
            // If this is payslip 2, the percentage case takes only number 1 of the same month and
            // kind, its own base being in already; the fixed case takes 1 and 2. Numbers are not
            // compared across other months or kinds.
            if (stessoMese && (importiFissi ? suo > questo : suo >= questo)) continue;
            if (!importiFissi) base += pds::dec(b, c.baseBusta);
            azienda += pds::dec(b, c.aziendaBusta);
            dipendente += pds::dec(b, c.dipendenteBusta);
        }
    }

    Dec quotaAzienda, quotaDipendente;
    if (importiFissi) {
        quotaAzienda = azienda;
        quotaDipendente = dipendente;
    } else {
        const Dec percAzienda = pds::dec(f.data(), c.aziendaPerc);
        // A worker percentage on the employee's master takes precedence over the fund's; zero
        // there means none was set.
        const Dec percDipendente = pds::dec(master.data(), c.dipendenteAnagrafica).zero()
                                       ? pds::dec(f.data(), c.dipendentePerc)
                                       : pds::dec(master.data(), c.dipendenteAnagrafica);
        const Dec entro = base > tetto ? tetto : base;
        Dec dovutoAzienda = percentuale(entro, percAzienda);
        Dec dovutoDipendente = percentuale(entro, percDipendente);
        if (base > tetto && !limite.zero()) {
            // With a ceiling of 9,000, a limit of 12,000 and a base of 15,000, the additional
            // percentages apply to 12,000 - 9,000 = 3,000.
            const Dec oltre = std::min(base, limite) - tetto;
            dovutoAzienda += percentuale(oltre, pds::dec(f.data(), c.aziendaUlteriore));
            dovutoDipendente += percentuale(oltre, pds::dec(f.data(), c.dipendenteUlteriore));
        }
        // The difference may be negative: with 180 due and 200 already held, this payslip gets
        // -20, which gives the excess back.
        quotaAzienda = dovutoAzienda - azienda;
        quotaDipendente = dovutoDipendente - dipendente;
    }
    // The shares are replaced, not added to, and are rounded only here, so the sums above keep
    // their full precision.
    pds::setDec(busta, c.aziendaBusta, arrotondato(quotaAzienda));
    pds::setDec(busta, c.dipendenteBusta, arrotondato(quotaDipendente));
}

int fnImportoCausaleAPAST(const char* busta, char* importo) {
    // Zeroed before the read, so a failed read leaves a valid decimal zero for the caller.
    Dec{}.salva(importo, 7);
    std::vector<char> causali(DIMENSIONE_RECORD, '\0');
    const int esito = labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0);
    if (esito != 0) return esito;
    labor::files::fnLAVLeggiImportoCausaleW32(causali.data(), importo, "APAST", 0);
    return 0;
}

}  // namespace kal::payslip
