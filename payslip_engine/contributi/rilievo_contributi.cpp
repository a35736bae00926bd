/*
 * Works out the employer's side of a payslip's contributions: the rate, the amounts it gives on a
 * taxable base, the reductions and reliefs that apply, and totals of selected items. The rate and
 * reduction routines fill the key fields of a zeroed 2048-byte record and then have the archive
 * reader complete it. A failed read raises no error: it shows as a false or zero result, or as
 * fields left at their defaults. The reduction loader works in a fixed order, because the
 * qualification record feeds the later steps and the relief may be lowered by a rate found before
 * it.
 */
#include "payslip_engine/contributi/rilievo_contributi.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/contributi/codici_dm10.hpp"
#include "payslip_engine/contributi/incentivo_dl76.hpp"
#include "payslip_engine/contributi/rilievo_elementi.hpp"
#include "payslip_engine/contributi/rilievo_supporto.hpp"
#include "payslip_engine/contributi/tabella_posizioni_agricole.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/modulo_contributi_rilsalari.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ipsema.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/aliquota_lorda_sgravi.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using namespace rilievo;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace sb = pds::sbuste;
namespace tq = pds::tabqu;
namespace tc = pds::tabco;

constexpr const char* ARCHIVIO_QUALIFICHE = "/usr/pag/base/tabqu";
constexpr const char* ARCHIVIO_CONTRATTI = "/usr/pag/base/tabco";
constexpr const char* ARCHIVIO_SGRAVI = "/usr/pag/base/sgravi";
constexpr const char* ARCHIVIO_IPSEMA = "/usr/pag/base/ipsema";

// Kinds 'A' and 'B' take their date and their total and employee rates from the payslip's main
// fields. The other kinds use BU_DATA_CIL and the qualification's rates, so this test decides
// which fields are read.
bool generiAB(const char* busta) {
    const char g = pds::lettera(busta, bu::BU_GENERE);
    return g == 'A' || g == 'B';
}

}  // namespace

// The employer rate of the payslip as step 2 and 3 of the employer contributions give it.
Dec aliquotaDatore(const char* anagrafica, const char* supplementari, const char* qualifica,
                   const char* busta, const char* nuovoConguaglio, const char* sbuste, int ditta) {
    // The employer's share is what remains of the payslip's total rate once the employee's rate is
    // taken off: 33.00 less 9.00 gives 24.00.
    Dec aliquota = pds::dec(busta, bu::BU_ALIQUOTA_2) - pds::dec(busta, bu::BU_ALIQUOTA);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    if (anno >= 2014) {
        const Dec marittima = pds::dec(anagrafica, di::DIP_ALIQUOTA_MARITTIMA);
        // A rate on the employee's master wins over the archive, which is read only when that rate
        // is zero and a code is present. If the record is not found, nothing is added.
        if (!marittima.zero()) {
            aliquota += marittima;
        } else if (pds::intero(anagrafica, di::DIP_CODICE_IPSEMA) != 0) {
            std::vector<char> ipsema(2048, '\0');
            pds::setLettera(ipsema.data(), pds::ipsema::IP_TIPO, 'A');
            pds::setIntero(ipsema.data(), pds::ipsema::IP_CODICE,
                           pds::intero(anagrafica, di::DIP_CODICE_IPSEMA));
            pds::setIntero(ipsema.data(), pds::ipsema::IP_DITTA, ditta);
            if (labor::svc4::LeggiArchivioLire_Euro(ditta, 0, 'A', ARCHIVIO_IPSEMA, ipsema.data(),
                                                    1) == 1)
                aliquota += pds::dec(ipsema.data(), pds::ipsema::IP_ALIQUOTA);
        }
    }
    const int mese = pds::intero(busta, bu::BU_MESE);
    const Dec esente = pds::dec(supplementari, pds::dipa::DA_PERCENTUALE_RIDUZIONE);
    // The exemption needs both optional records, so a caller that passes either as null gets the
    // full rate, without the rounding below.
    if (sbuste != nullptr && nuovoConguaglio != nullptr &&
        fnFlagAttivoDaMarzo2019(supplementari, mese, anno) == 1 &&
        !pds::dec(sbuste, sb::SB_IMPORTO_1).zero() && !esente.zero()) {
        // The exempt percentage applies to a narrower base than the whole rate. With a rate of
        // 30.00, adjustment rates of 5.00 and 1.00, an additional rate of 2.00 and 50 percent
        // exempt, the base is 30 - 5 + 1 - 2 = 24, the exempt part is 12 and 18.00 remains.
        const Dec x = perc(aliquota - pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA) +
                               pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA_LAVORATORE) -
                               pds::dec(qualifica, tq::TQ_ALIQUOTA_ADDIZIONALE),
                           esente);
        aliquota = nonNegativo((aliquota - x).arrotondato(2));
    }
    return aliquota;
}

// Resizes and clears the caller's buffer, then reads by the year and number on the master. The
// contents count only when the result is true.
bool leggiSupplementari(const char* anagrafica, std::vector<char>& record) {
    record.assign(2048, '\0');
    return labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
               record.data(), pds::intero(anagrafica, di::DIP_ANNO),
               pds::intero(anagrafica, di::DIP_NUMERO), 1, 0) == 0;
}

// Reads the qualification valid at the payslip's date, which must be in the record before the
// call. The buffer is cleared first, so nothing from an earlier reading survives.
bool fnLeggiQualificaRilSalari(const char* busta, const char* nuovoConguaglio,
                               std::vector<char>& record) {
    record.assign(2048, '\0');
    int modo = 1;
    if (generiAB(busta)) {
        pds::setData(record.data(), tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
        if (nuovoConguaglio != nullptr) {
            pds::setIntero(record.data(), tq::TQ_NC_SETTORE,
                           pds::intero(nuovoConguaglio, ab::AB_NC_SETTORE));
            pds::setIntero(record.data(), tq::TQ_NC_FASCIA,
                           pds::intero(nuovoConguaglio, ab::AB_NC_FASCIA));
            // With an adjustment record, its sector and band go into the request too, and mode 3
            // makes the second key argument 1 instead of 0 to go with them.
            modo = 3;
        }
    } else {
        pds::setData(record.data(), tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA_CIL));
    }
    return labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_QUALIFICA),
                                               modo == 3 ? 1 : 0, '2', ARCHIVIO_QUALIFICHE,
                                               record.data(), 1) == 1;
}

// The caller's buffer must hold at least 2048 bytes, as all of them are cleared before the key is
// set.
int fnLeggiSgravio(char* record, int codice) {
    std::memset(record, 0, 2048);
    pds::setLettera(record, pds::sgravi::SG_TIPO, 'A');
    pds::setIntero(record, pds::sgravi::SG_CHIAVE, codice);
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, 'A', ARCHIVIO_SGRAVI, record, 1) == 1 ? 1
                                                                                                : 0;
}

namespace {

// The relief rate of the sector table: the new-adjustment record's sector and band when it
// carries both (kinds other than 'C', 'I', 'L'), else the qualification's, at the payslip's date;
// 0 when the table gives none.
Dec aliquotaDaTabellaSettore(const char* sgravio, const char* busta, const char* nuovoConguaglio,
                             const char* anagrafica, const char* qualifica, int ditta) {
    const bool cil = !generiAB(busta);
    int settore = pds::intero(qualifica, tq::TQ_SETTORE);
    int fascia = pds::intero(qualifica, tq::TQ_FASCIA);
    // Sector and band are replaced together or not at all: an adjustment record with only one of
    // them leaves the qualification's pair, so the table is never searched with a mixed pair.
    if (!cil && nuovoConguaglio != nullptr &&
        pds::intero(nuovoConguaglio, pds::abuste::AB_SETTORE) != 0 &&
        pds::intero(nuovoConguaglio, pds::abuste::AB_FASCIA) != 0) {
        settore = pds::intero(nuovoConguaglio, pds::abuste::AB_SETTORE);
        fascia = pds::intero(nuovoConguaglio, pds::abuste::AB_FASCIA);
    }
    const int aspi = labor::files::fnLAVIsCondizioneAddizionaleAspiTDW32(
        ditta, pds::intero(anagrafica, di::DIP_ANNO), pds::intero(anagrafica, di::DIP_NUMERO));
    // The buffer is not initialised, so it may be loaded only after the routine has returned a
    // positive value.
    char aliquota[7];
    if (labor::files::fnLAVCalcolaAliquotaLordaTabellaSgraviW32(
            aliquota, settore, fascia, pds::posto(busta, cil ? bu::BU_DATA_CIL : bu::BU_DATA),
            sgravio, aspi, pds::intero(busta, bu::BU_ANNO),
            pds::lettera(anagrafica, di::DIP_OPZIONE)) <= 0)
        return Dec{};
    return Dec::carica(aliquota, 7);
}

}  // namespace

// Fills the result in stages, and each early return keeps what was set before it. If the
// qualification or the contract cannot be read, everything stays at its defaults; if only the
// relief does not apply, the group rates, the unit contribution and the fiscalizzazione rate
// remain valid.
void sbCaricaRiduzioniContributiveBusta(RiduzioniContributiveBusta& rid, const char* busta,
                                        const char* nuovoConguaglio, const char* anagrafica,
                                        int qualifica, int contratto, char variante,
                                        const pds::Campo& baseSgravio, const int* unita,
                                        int ditta) {
    rid = RiduzioniContributiveBusta{};
    (void)qualifica;  // the payslip's own code (1747) keys the reading
    std::vector<char> q;
    if (!fnLeggiQualificaRilSalari(busta, nuovoConguaglio, q)) return;
    std::vector<char> c(2048, '\0');
    pds::setLettera(c.data(), tc::TC_TIPO, '1');
    pds::setIntero(c.data(), tc::TC_CONTRATTO_NUMERO, contratto);
    pds::setLettera(c.data(), tc::TC_LIVELLO, variante);
    if (labor::svc4::LeggiArchivioLire_Euro(contratto, 0, '1', ARCHIVIO_CONTRATTI, c.data(), 1) !=
        1)
        return;
    const char* qr = q.data();
    if (pds::lettera(anagrafica, di::DIP_MASSIMALE) == 'S')
        rid.aliquotaAnte2016 = pds::dec(qr, tq::TQ_ALIQUOTA_MASSIMALE);

    // The code groups are built only when the qualification lacks a sector or a band. With both
    // present, the groups stay empty and only the unit contribution can be set.
    if (pds::intero(qr, tq::TQ_SETTORE) < 1 || pds::intero(qr, tq::TQ_FASCIA) < 1) {
        for (int i = 0; i < 4; ++i) {
            // Codes are copied as four raw bytes with no terminator added. The four rates are
            // summed whether or not their code is filled.
            std::memcpy(rid.codiciPrimoGruppo[i], pds::posto(qr, tq::TQ_CODICI, i), 4);
            rid.aliquotaPrimoGruppo += pds::dec(qr, tq::TQ_ALIQUOTE_CODICI, i);
        }
        const bool ab = generiAB(busta);
        // These two totals serve only the comparison for '3' below: equal rates mean that the
        // employer's share is zero.
        const Dec totale =
            ab ? pds::dec(busta, bu::BU_ALIQUOTA_2) : pds::dec(qr, tq::TQ_RIFERIMENTO_PRIMO);
        const Dec dipendente =
            ab ? pds::dec(busta, bu::BU_ALIQUOTA) : pds::dec(qr, tq::TQ_ALIQUOTA_LAVORATORE);
        const char k = pds::lettera(qr, tq::TQ_71);
        const char tipo70 = pds::lettera(qr, tq::TQ_TIPO_CONTRIBUZIONE);
        auto secondo = [&](int i) {
            std::memcpy(rid.codiciSecondoGruppo[i], pds::posto(qr, tq::TQ_CODICI_ULTERIORI, i), 4);
            rid.aliquotaSecondoGruppo += pds::dec(qr, tq::TQ_ALIQUOTE_ULTERIORI, i);
        };
        if ((k == '3' && totale == dipendente) || k == '4' || k == '5' || tipo70 == 'C') {
            // v and w are the two rows set aside for the unit contribution: v is used for a worker
            // insured with INAIL, w for the others. With '5' they are rows 1 and 2, so an insured
            // worker takes row 1, row 2 is skipped, and rows 0 and 3 join the second group if
            // flagged 'P'.
            int v = 0, w = 1;
            if (k == '4') v = 1, w = 0;
            if (k == '5') v = 1, w = 2;
            for (int i = 0; i < 4; ++i) {
                const char flag = pds::lettera(qr, tq::TQ_FLAG_ULTERIORI, i);
                // For type 'C' this test comes before the reserved rows: the first row flagged 'P'
                // goes to the second group and ends the loop. If that is row 0, no unit
                // contribution is set.
                if (tipo70 == 'C' && flag == 'P') {
                    secondo(i);
                    break;
                }
                if (i == v || i == w) {
                    const int pos =
                        pds::lettera(anagrafica, di::DIP_ASSICURATO_INAIL) == 'S' ? v : w;
                    if (i == pos)
                        rid.contributoUnitario = pds::dec(qr, tq::TQ_ALIQUOTE_ULTERIORI, i);
                } else if (flag == 'P') {
                    secondo(i);
                }
            }
        } else if (k == '3') {
            // Here '3' comes with a total that differs from the employee's rate, so no row is
            // reserved and only the first two can join the second group.
            for (int i = 0; i < 2; ++i)
                if (pds::lettera(qr, tq::TQ_FLAG_ULTERIORI, i) == 'P') secondo(i);
        }
    } else {
        const std::string_view t = pds::testo(qr, tq::TQ_70);
        if (t == "C1" || t == "C2")
            rid.contributoUnitario = pds::dec(qr, tq::TQ_CONTRIBUTO_UNITARIO);
    }
    if (unita != nullptr) rid.numeroUnita = Dec::daIntero(*unita);

    // This step must come before the relief, which for codes 1 and 2 is reduced by the rate found
    // here.
    if (pds::lettera(anagrafica, di::DIP_SGRAVI_TABCO) == 'S') {
        // The company's agricultural position of the worker gives its own rate; without one the
        // contract's rates stand.
        const int posizione = pds::intero(anagrafica, di::DIP_POSIZIONE_AGRICOLA);
        std::vector<char> pa(2048, '\0');
        if (posizione != 0 && fnLeggiPosizioneAgricola(ditta, posizione, pa.data()) == 1 &&
            !pds::dec(pa.data(), pds::posagr::PA_ALIQUOTA).zero()) {
            rid.aliquotaFiscalizzazione = pds::dec(pa.data(), pds::posagr::PA_ALIQUOTA);
            rid.fiscalizzazioneAgricola = 'S';
        } else {
            // Class '1' has its own contract rate and every other class shares the second one. The
            // agricultural mark is not set on this path, which tells the two sources apart.
            rid.aliquotaFiscalizzazione = pds::lettera(anagrafica, di::DIP_CLASSE_SGRAVIO) == '1'
                                              ? pds::dec(c.data(), tc::TC_SGRAVIO_CLASSE_1)
                                              : pds::dec(c.data(), tc::TC_SGRAVIO_ALTRE_CLASSI);
        }
    }

    // All four conditions must hold: the relief flag 'S', an agricultural position, option 'N' and
    // a relief code. Otherwise the relief fields keep their defaults.
    const int codiceSgravio = pds::intero(anagrafica, di::DIP_CODICE_SGRAVIO);
    if (pds::lettera(anagrafica, di::DIP_FLAG_SGRAVIO) != 'S' ||
        pds::intero(anagrafica, di::DIP_POSIZIONE_AGRICOLA) == 0 ||
        pds::lettera(anagrafica, di::DIP_OPZIONE) != 'N' || codiceSgravio == 0)
        return;
    std::vector<char> s(2048, '\0');
    if (fnLeggiSgravio(s.data(), codiceSgravio) != 1) return;
    // A youth exemption that already covers the payslip takes the relief's place.
    const std::string codiceDM10(pds::testo(s.data(), pds::sgravi::SG_CODICE));
    if (fnIsEsoneroGiovaniRIOC(busta, codiceDM10.c_str()) == 1) return;
    const std::string_view descrizione = pds::testo(s.data(), pds::sgravi::SG_DESCRIZIONE);
    // At most 15 bytes are taken, so a description of 20 characters loses its last five. No
    // terminator is copied.
    std::memcpy(rid.descrizioneSgravio, descrizione.data(),
                std::min<std::size_t>(descrizione.size(), 15));
    rid.baseSgravio = pds::dec(busta, baseSgravio);
    // With no base there is nothing to relieve, so the rate stays at zero although the description
    // is already filled.
    if (rid.baseSgravio.zero()) return;
    const Dec daAnagrafica = pds::dec(anagrafica, di::DIP_ALIQUOTA_SGRAVIO);
    // A rate on the employee's master is final: neither the sector table nor the deduction for
    // codes 1 and 2 touches it.
    if (!daAnagrafica.zero()) {
        rid.aliquotaSgravio = daAnagrafica;
        return;
    }
    rid.aliquotaSgravio = pds::dec(s.data(), pds::sgravi::SG_ALIQUOTA);
    // The sector table is consulted only when the relief record has no rate of its own and its
    // calculated-rate field is not zero.
    if (rid.aliquotaSgravio.zero() &&
        !pds::dec(s.data(), pds::sgravi::SG_ALIQUOTA_CALCOLATA).zero())
        rid.aliquotaSgravio =
            aliquotaDaTabellaSettore(s.data(), busta, nuovoConguaglio, anagrafica, q.data(), ditta);
    // These two codes count net of the fiscalizzazione rate, so that it is not granted twice:
    // 20.00 with 8.00 already given leaves 12.00.
    if (codiceSgravio == 1 || codiceSgravio == 2)
        rid.aliquotaSgravio -= rid.aliquotaFiscalizzazione;
}

// Callers must check `letto` first: when the supplementary data cannot be read, the amounts are
// left at their defaults, which look the same as a payslip with no contributions.
ContributiDatore sbContributiDatoreImporto(int ditta, const char* anagrafica, const char* qualifica,
                                           const char* busta, const char* nuovoConguaglio,
                                           const char* sbuste, Dec imponibile,
                                           const Dec* imponibileAggiuntivo) {
    ContributiDatore c;
    std::vector<char> supplementari;
    if (!leggiSupplementari(anagrafica, supplementari)) return c;
    c.letto = true;
    c.aliquota = aliquotaDatore(anagrafica, supplementari.data(), qualifica, busta, nuovoConguaglio,
                                sbuste, ditta);
    c.imponibile = arrotonda(imponibile, 0);
    // The contribution is taken on the unrounded base. For 1,001.60 at 30 percent it is 300.48,
    // rounded to 300, while the rounded base of 1,002 would give 300.60 and so 301.
    c.contributi = arrotonda(perc(imponibile, c.aliquota), 0);
    c.totale = c.contributi;
    // The additional base has its own employer rate, from the payslip's two ceiling rates. It is
    // rounded separately, so the total always equals the sum of the two contributions shown; a
    // null pointer leaves this part at its defaults.
    if (imponibileAggiuntivo != nullptr) {
        c.aliquotaAggiuntiva = pds::dec(busta, bu::BU_ALIQUOTA_MASSIMALE) -
                               pds::dec(busta, bu::BU_ALIQUOTA_DIPENDENTE_MASSIMALE);
        c.imponibileAggiuntivo = arrotonda(*imponibileAggiuntivo, 0);
        c.contributiAggiuntivi = arrotonda(perc(*imponibileAggiuntivo, c.aliquotaAggiuntiva), 0);
        c.totale = c.contributi + c.contributiAggiuntivi;
    }
    c.imponibileTotale = c.imponibile + c.imponibileAggiuntivo;
    return c;
}

// Amounts are added with their cents and rounded once at the end.
Dec sbTotaleCausale10453(const VociRilievo& voci) {
    Dec t;
    for (const VoceRilievo& v : voci.voci)
        if (v.codice == 10453) t += v.importo;
    return arrotonda(t, 0);
}

Dec sbTotaleCausaliFerieContributi(const VociRilievo& voci, int esteso) {
    Dec t;
    for (const VoceRilievo& v : voci.voci) {
        // The basic codes are rounded item by item, the extended ones only in the final total. Two
        // FERCOH items of 10.40 give 10 + 10 = 20, while two FGOACH items of 10.40 give 20.80,
        // rounded to 21.
        if (unaDelle(v, {"FERCOH", "FERCOG", "PERCOH", "ALTCOH", "ALTCOG"}))
            t += arrotonda(v.importo, 0);
        else if (esteso != 0 && unaDelle(v, {"FGOACH", "FGOACG", "PGOACH", "AGOACH", "AGOACG"}))
            t += v.importo;
    }
    return arrotonda(t, 0);
}

// Exactly six bytes of the argument are compared, so it must point to at least six readable
// characters. A null context gives zero.
Dec sbTotaleCausaleRighe(const CalcoloBustaContext* ctx, const char* personalizzazione) {
    Dec t;
    if (ctx == nullptr) return t;
    // Rows are taken as filled from the start without gaps: the first row with code zero ends the
    // sum, and anything after it is not counted.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* rg = riga(ctx, n);
        if (pds::testo(rg, pds::riga_causale_busta::RCB_PERSONALIZZAZIONE) ==
            std::string_view(personalizzazione, 6))
            t += pds::dec(rg, pds::riga_causale_busta::RCB_IMPORTO);
    }
    return arrotonda(t, 0);
}

}  // namespace kal::payslip
