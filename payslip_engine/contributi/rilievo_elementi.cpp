/*
 * Works out the amounts of the wage-cost elements, one function per element, from the payslip
 * record, its companion records and the pay items already loaded in `VociRilievo`. Most item-based
 * elements pass through `somma` with a test on the item, while taken and accrued absences are
 * valued at the payslip's hourly or daily pay. Many amounts depend on one another: what the pay
 * element leaves out is counted by other functions here, so their item lists have to move
 * together. The last part fills the previous-year residue fields of the S data, first the values
 * and then, from those values, the contributions.
 */
#include "payslip_engine/contributi/rilievo_elementi.hpp"

#include <cstring>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contributi/contributi_elemento_rilievo.hpp"
#include "payslip_engine/contributi/fondo_pensione_esonerato.hpp"
#include "payslip_engine/contributi/rilievo_contributi.hpp"
#include "payslip_engine/contributi/rilievo_supporto.hpp"
#include "payslip_engine/regole_comuni/archivio_cassa_edile.hpp"
#include "payslip_engine/regole_comuni/tabella_cassa_edile.hpp"
#include "payslip_engine/testata/contratto_azienda.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/enbilbus.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/enti_bilaterali.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"

namespace kal::payslip {

namespace {

using namespace rilievo;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace da = pds::dipa;
namespace tc = pds::tabco;

constexpr const char* ARCHIVIO_CONTRATTI = "/usr/pag/base/tabco";
// The TFR divisor of an accrual share when the contract has none.
const Dec DIVISORE_TFR = Dec::daScalato(1350000);

// A non-zero building-fund code changes several elements at once. The month's accruals of
// additional pays become zero, the thirteenth-pay amount comes from the payslip's
// `BU_GRATIFICA_FERIE_CE` field, that same field is taken off the pay element, and absences of
// second class '4' are handled differently.
bool conCassaEdile(const char* busta) {
    return pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0;
}
// The accrual functions for additional pays, holidays, ex-holidays and permits give zero on a
// payslip of any other kind, so what is accrued in a month is taken from its 'B' payslip.
bool bustaBase(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'B';
}
Dec pagaOraria(const RecordRilievo& r) {
    return pds::dec(r.busta, bu::BU_PAGA_ORARIA);
}
// The payslip's pay of one unit: hourly ('H') or daily ('G'); another unit has none.
Dec pagaUnitaria(const char* busta, char unita) {
    if (unita == 'H') return pds::dec(busta, bu::BU_PAGA_ORARIA);
    if (unita == 'G') return pds::dec(busta, bu::BU_PAGA_GIORNALIERA);
    return Dec{};
}
// Quantity valued at the hourly pay ('H') or the daily pay ('G'); another unit gives nothing.
Dec valorizza(const RecordRilievo& r, Dec quantita, char unita) {
    return quantita * pagaUnitaria(r.busta, unita);
}

// The contract record of the payslip (key "1", contract code, variant byte).
bool leggiContratto(const char* busta, std::vector<char>& record) {
    // The key fields are written into the same buffer that receives the record, so the buffer has
    // to be cleared and keyed before the read. A result other than 1 counts as not read, and both
    // callers then give zero for their whole element.
    record.assign(2048, '\0');
    pds::setLettera(record.data(), tc::TC_TIPO, '1');
    pds::setIntero(record.data(), tc::TC_CONTRATTO_NUMERO,
                   pds::intero(busta, bu::BU_CONTRATTO_NUMERO));
    pds::setLettera(record.data(), tc::TC_LIVELLO, pds::lettera(busta, bu::BU_LIVELLO));
    return labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_CONTRATTO_NUMERO), 0, '1',
                                               ARCHIVIO_CONTRATTI, record.data(), 1) == 1;
}

// Sum of the amounts of the items that pass the test, up to the first unreadable definition.
template <class Test>
Dec somma(const VociRilievo& voci, Test test, bool assoluti = false,
          bool fermaAllaNonLetta = true) {
    // Items that were not loaded give zero, which a caller cannot tell from a true zero. Amounts
    // keep their sign unless `assoluti` is set: 100 and -30 give 70, or 130 with it. The last flag
    // says whether an unreadable definition ends the walk, leaving a partial sum, or whether the
    // walk goes on past it.
    Dec t;
    if (!voci.lette) return t;
    const std::size_t n = fine(voci, fermaAllaNonLetta);
    for (std::size_t i = 0; i < n; ++i) {
        const VoceRilievo& v = voci.voci[i];
        if (test(v)) t += assoluti ? assoluto(v.importo) : v.importo;
    }
    return t;
}

// The personalisations that element 1 leaves out even for an item of absence class '0'.
bool esclusaClasseZero(const VoceRilievo& v) {
    if (unaDelle(v, {"FSBAO", "ALCIN", "CMCIN", "DOSAN", "DOSAH", "CIGOR", "CIGOS", "CIGDE",
                     "CIGST", "CIGSS", "TREDI", "QUATT", "QUIND", "SEDIC", "CONOR"}))
        return true;
    if (unaDelle(v, {"INMLRP", "INMLSP", "INTREM", "INRCRP", "INRCSP", "INAOMT", "INFAMT", "INIFIA",
                     "IFRCSP", "SOLID1", "SOLID2", "SOLID3", "CDSR13", "CDSR14", "CDSR15", "CDSR16",
                     "RECSOL", "RESOLM", "RECSOS", "RESOLS", "ANTTRE", "ANTQUA", "ANTQUI", "ANTSED",
                     "CDVVGG", "CDVVHH", "CON151", "NGOEXG", "NGOEXH", "NGOFEG", "NGOFEH"}))
        return true;
    // Two items are left out only with a minus sign: this one also needs DM10 code E775, the next
    // needs the sign alone. With a plus sign, and absence class '0', they stay in the pay element.
    if (uguale(v, "REINML")) return std::string_view(v.dm10, 4) == "E775" && v.segno == '-';
    if (uguale(v, "NGOPER")) return v.segno == '-';
    return false;
}

// Shared by the pay element, which leaves these items out, and by
// `sbRiposiCompensativiValorizzatiRilSalari`, which adds them up. A code added here therefore
// moves in both places. `sbRiposiCompensativiRilSalari` has its own lists and does not follow this
// test.
bool riposoCompensativo(const VoceRilievo& v) {
    return inizia(v, "GORIP") || unaDelle(v, {"AGORI1", "AGORI2", "AGORI3", "MGORI1", "MGORI2",
                                              "MGORI3", "NGORI1", "NGORI2", "NGORI3"});
}

// The deduction items of the additional pays that element 1 leaves out of a base payslip.
bool detrazioneMensilita(const VoceRilievo& v) {
    // These sixteen codes are the same deductions that the four additional-pay functions below
    // count through `importoMensilita`. A code added to one side needs the other, or the deduction
    // would be counted twice or not at all.
    return unaDelle(
        v, {"DETR13", "DETR14", "DETR15", "DETR16", "DET13P", "DET14P", "DET15P", "DET16P",
            "DANT13", "DANT14", "DANT15", "DANT16", "DAN13P", "DAN14P", "DAN15P", "DAN16P"});
}

// An additional pay paid: its prefix, its advance item and its four deduction items.
struct Mensilita {
    // The text pointers are string literals supplied by the callers, so nothing here is owned or
    // copied.
    const char* prefisso;
    const char* anticipo;
    const char* detrazioni[4];
};
// Payment, advance and deductions are added with their own signs, so the result is the net amount
// paid. A payment of 1500 with a deduction stored as -200 gives 1300. The walk ends at the first
// unreadable definition, so the amount can then be partial.
Dec importoMensilita(const VociRilievo& voci, const Mensilita& m) {
    return arrotonda(somma(voci,
                           [&](const VoceRilievo& v) {
                               if (inizia(v, m.prefisso) || uguale(v, m.anticipo)) return true;
                               for (const char* d : m.detrazioni)
                                   if (uguale(v, d)) return true;
                               return false;
                           }),
                     0);
}

// The accrual of an additional pay (quantity k and accrual amount k of the other data).
Dec rateoMensilita(const RecordRilievo& r, int k) {
    // The index `k` runs from 0 for the thirteenth pay to 3 for the sixteenth, and picks the
    // matching entry in both arrays of the other data. A zero accrual amount ends the work at
    // once, even if a quantity is present.
    const char* busta = r.busta;
    if (r.altriDati == nullptr || !bustaBase(busta) || conCassaEdile(busta)) return Dec{};
    const Dec importo = pds::dec(r.altriDati, ab::AB_IMPORTI_FSTA, k);
    if (importo.zero()) return Dec{};
    const Dec q = pds::dec(busta, bu::BU_TRATTENUTA_TREDICESIMA);
    // With no deducted quantity `q` the stored accrual stands as it is. Otherwise the branches
    // below decide whether it is valued again, kept or dropped.
    if (q.zero()) return arrotonda(importo, 0);
    const char tipo = pds::lettera(r.altriDati, ab::AB_TIPO_TREDICESIMA);
    const Dec quantita = pds::dec(r.altriDati, ab::AB_IMPORTI_CONTATI, k);
    // For hours or days the accrual is rebuilt from what remains of the year's quantity, one
    // twelfth at the payslip's pay. A quantity of 173 hours less 53 leaves 120, which is 10 hours
    // a month; at 10 an hour the accrual is 100. The stored amount then serves only as the test
    // for a non-zero accrual.
    if (tipo == 'H' || tipo == 'G')
        return arrotonda(valorizza(r, dividi(quantita - q, Dec::daIntero(12)), tipo), 0);
    // Without an hour or day unit, `q` acts as a threshold: up to and including 14 the full
    // accrual is kept, above 14 there is none. There is no proportional case here.
    if (q <= Dec::daIntero(14)) return arrotonda(importo, 0);
    return Dec{};
}

// The ledger accrual of the month (movement 5 less movement 6) of a base payslip, valued.
Dec rateoAssenze(const RecordRilievo& r, char tipo, char unita) {
    const char* busta = r.busta;
    if (!bustaBase(busta)) return Dec{};
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    const int dipendente = pds::intero(r.anagrafica, di::DIP_NUMERO);
    char maturato[7], stornato[7];
    // The two ledger totals come back as 7-byte packed texts and must be loaded with that same
    // length.
    fnTotaleMovimentiFeper(nullptr, tipo, anno, mese, dipendente, numero, '5', ' ', maturato,
                           r.anagrafica);
    fnTotaleMovimentiFeper(nullptr, tipo, anno, mese, dipendente, numero, '6', ' ', stornato,
                           r.anagrafica);
    const Dec q = Dec::carica(maturato, 7) - Dec::carica(stornato, 7);
    // A month whose reversals equal or exceed its accruals gives zero, not a negative cost. With
    // 14 hours accrued and 2 reversed, 12 hours are valued; with 2 accrued and 14 reversed,
    // nothing is.
    if (q <= Dec{}) return Dec{};
    return arrotonda(valorizza(r, q, unita), 0);
}

// Hours or days taken of the kind, less the building-fund items, valued.
Dec godute(const RecordRilievo& r, const VociRilievo& voci, const pds::Campo& campo, int elemento,
           char unita) {
    // The quantity in the payslip field and the hours returned by `fnOreAssenzaCausaliRilSalari`
    // have to be in the same unit before they are subtracted. This holds because the callers pass
    // here the same unit that the function converts to for that element.
    Dec q = pds::dec(r.busta, campo);
    if (conCassaEdile(r.busta)) {
        bool trovate = false;
        const Dec ore = fnOreAssenzaCausaliRilSalari(r, voci, elemento, &trovate);
        if (trovate) q -= ore;
    }
    return arrotonda(valorizza(r, q, unita), 0);
}

}  // namespace

// Compares the first five characters, so longer codes with this beginning match too. The pay
// element adds these items back in absolute value instead of leaving them out.
int fnIsCausaleRECCI(const char* personalizzazione) {
    return std::strncmp(personalizzazione, "RECCI", 5) == 0 ? 1 : 0;
}

// Starts from the payslip's gross total and takes away the items that do not belong to ordinary
// pay. With a gross of 2000, exclusions of 150 and a RECCI item of -30, the result is 2000 - 150 +
// 30 = 1880. `quirco` is optional and receives the signed total of the QUIRCO and QUIRFI items,
// which does not alter the result; it is set to zero first, so an early return leaves it defined.
Dec sbImportoRetribuzioneRilSalari(const RecordRilievo& r, const VociRilievo& voci, Dec* quirco) {
    if (quirco != nullptr) *quirco = Dec{};
    // Every definition is needed: one that cannot be read leaves the element at zero.
    if (!voci.lette || voci.primaNonLetta < voci.voci.size()) return Dec{};
    const char* busta = r.busta;
    const bool cassaEdile = conCassaEdile(busta);
    Dec escluso, recci, q;
    for (const VoceRilievo& v : voci.voci) {
        // Without a building fund, an absence of second class '4' is taken off at its value in
        // hours or days, not at its stored amount. With a building fund the same item goes to the
        // other branch, where in general its amount is used.
        if (!cassaEdile && v.secondaClasse == '4' && v.classe != '0') {
            // For these absence classes the value is always taken at the hourly pay, so a quantity
            // in another unit is first turned into hours. Two days of 8 hours become 16 hours, and
            // at an hourly pay of 10 they take off 160.
            if (v.classe == '2' || v.classe == '7' || v.classe == '8') {
                const Dec ore = v.unita == 'H'
                                    ? v.quantita
                                    : v.quantita * pds::dec(busta, bu::BU_ORE_GIORNALIERE);
                escluso += ore * pagaOraria(r);
            } else {
                escluso += valorizza(r, v.quantita, v.unita);
            }
        } else {
            // The order of the tests matters, since the first that matches decides how the item is
            // valued. A compensatory rest has to be caught before the general test on the absence
            // class, which would use its stored amount even for second class '4'.
            if (riposoCompensativo(v)) {
                escluso += v.secondaClasse == '4' ? valorizza(r, v.quantita, v.unita) : v.importo;
            } else if (fnIsCausaleRECCI(v.personalizzazione) == 1) {
                recci += assoluto(v.importo);
            } else if (v.classe != '0' || esclusaClasseZero(v)) {
                escluso += v.importo;
            }
            // A separate test, not one more alternative of the chain above: it catches items of
            // class '0' that the chain lets through, namely the additional-pay deductions of a
            // base payslip and two items known by their code.
            if ((bustaBase(busta) && detrazioneMensilita(v)) || v.codice == 10618 ||
                v.codice == 10619)
                escluso += v.importo;
        }
        // Outside the exclusion branches on purpose of the sum: the item is counted in `q` whether
        // or not it was also left out of the pay.
        if (uguale(v, "QUIRCO") || uguale(v, "QUIRFI")) q += v.importo;
    }
    if (quirco != nullptr) *quirco = q;
    Dec risultato = pds::dec(busta, bu::BU_TOTALE_LORDO) - escluso + recci;
    // `sbImportoTredicesimaRilSalari` gives this same field as the thirteenth-pay amount when
    // there is a building fund, so it has to leave the pay element or it would be counted twice.
    // The total is then held at zero or above before rounding.
    if (cassaEdile) risultato -= pds::dec(busta, bu::BU_GRATIFICA_FERIE_CE);
    return arrotonda(nonNegativo(risultato), 0);
}

Dec sbImportoBusta545RilSalari(const char* busta) {
    return pds::dec(busta, bu::BU_CONTRIBUTO_FONDO);
}

// Values rest quantities at the hourly pay and takes the contract's percentage for that kind of
// rest. The final digit of the item's code, 1 to 3, chooses which of the three contract
// percentages applies. With 10 hours at 12 and a percentage of 25 the item adds 30. A contract
// that cannot be read gives zero.
Dec sbRiposiCompensativiRilSalari(const RecordRilievo& r, const VociRilievo& voci) {
    std::vector<char> contratto;
    if (!voci.lette || !leggiContratto(r.busta, contratto)) return Dec{};
    const Dec paga = pagaOraria(r);
    // The walk is asked to stop at an unreadable definition only for stored payslips (mode 1).
    const std::size_t n = fine(voci, r.modo == 1);
    Dec t;
    for (std::size_t i = 0; i < n; ++i) {
        const VoceRilievo& v = voci.voci[i];
        const pds::Campo* percentuale =
            unaDelle(v, {"LASTR1", "NGORI1", "AGORI1", "MGORI1"})   ? &tc::TC_PERCENTUALE_RIPOSI_1
            : unaDelle(v, {"LASTR2", "NGORI2", "AGORI2", "MGORI2"}) ? &tc::TC_PERCENTUALE_RIPOSI_2
            : unaDelle(v, {"LASTR3", "NGORI3", "AGORI3", "MGORI3"}) ? &tc::TC_PERCENTUALE_RIPOSI_3
                                                                    : nullptr;
        if (percentuale != nullptr)
            t += perc(v.quantita * paga, pds::dec(contratto.data(), *percentuale));
    }
    // A walk cut short by a definition that cannot be read gives what it summed, as it stands.
    return n < voci.voci.size() ? t : arrotonda(t, 0);
}

// Needs every definition, as the pay element does: one unreadable item gives zero rather than a
// partial sum. Items in hours or days are valued at the payslip's pay, others keep their amount.
// The result is not rounded here.
Dec sbRiposiCompensativiValorizzatiRilSalari(const RecordRilievo& r, const VociRilievo& voci) {
    if (!voci.lette || voci.primaNonLetta < voci.voci.size()) return Dec{};
    Dec t;
    for (const VoceRilievo& v : voci.voci) {
        if (!riposoCompensativo(v)) continue;
        t += (v.unita == 'H' || v.unita == 'G') ? valorizza(r, v.quantita, v.unita) : v.importo;
    }
    return nonNegativo(t);
}

// Adds the fund amounts held in the payslip to those paid through items. Item amounts are taken in
// absolute value, so an item stored as -50 adds 50 to the cost, and the walk is not asked to stop
// at an unreadable definition.
Dec sbFondiPensioneRilSalari(const RecordRilievo& r, const VociRilievo& voci) {
    const char* busta = r.busta;
    const Dec voce = somma(
        voci,
        [](const VoceRilievo& v) {
            return unaDelle(v,
                            {"COAGFO", "COMIAN", "VOLAZI", "COCONA", "COTFRA", "COVOLA", "2FPARC",
                             "2FAARC", "2FPART", "2FAART", "2FPVAZ", "2FAVAZ", "2FPAIS", "FOIN07",
                             "FOIN08", "FOIN09", "COCONT", "PRVPRE", "PRVBEN", "CFDTAZ"});
        },
        true, false);
    return arrotonda(pds::dec(busta, bu::BU_FONDO) + pds::dec(busta, bu::BU_FONDO_AZIENDA) +
                         pds::dec(busta, bu::BU_FONDO_2) + voce,
                     0);
}

// The two payslip fields used here are taken off the month's TFR in `sbRateoTFRRilSalari`. The
// same quota is therefore a treasury cost here and not an accrual there; changing one side alone
// would count it twice or lose it.
Dec sbFondoTesoreriaRilSalari(const RecordRilievo& r, const VociRilievo& voci) {
    const Dec voce = somma(
        voci, [](const VoceRilievo& v) { return uguale(v, "COTFRM"); }, true, false);
    return arrotonda(
        pds::dec(r.busta, bu::BU_TESORERIA_1) + pds::dec(r.busta, bu::BU_TESORERIA_2) + voce, 0);
}

Dec sbAltriContributiRilSalari(const char*, const char* altriDati) {
    if (altriDati == nullptr) return Dec{};
    Dec t;
    for (int k = 0; k < 8; ++k)
        t += pds::dec(altriDati, ab::AB_IMPONIBILE_ALIQUOTA, k);
    return arrotonda(t, 0);
}

// Gives zero with a building fund. The sum is signed, is not rounded, and ends at the first
// unreadable definition.
Dec sbImportoCausale10454RilSalari(const RecordRilievo& r, const VociRilievo& voci) {
    if (conCassaEdile(r.busta)) return Dec{};
    return somma(voci, [](const VoceRilievo& v) { return v.codice == 10454; });
}

Dec sbImportoCausaliINAILGRilSalari(const RecordRilievo&, const VociRilievo& voci) {
    return arrotonda(
        somma(
            voci, [](const VoceRilievo& v) { return uguale(v, "INAILG"); }, true, false),
        0);
}

namespace {

// The building workers' health-fund items.
Dec causaliSanice(const VociRilievo& voci) {
    // Two functions use this total under conditions that cannot both hold.
    // `sbImportoBaseNuovoConguaglioRilSalari` takes it when the employee's table option is found
    // and is not 'S'; `sbCalcolaContrCassaEdile_RilSalari` when there is none or it is 'S'. Keep
    // the two tests opposed, or the items would enter both elements.
    return somma(
        voci,
        [](const VoceRilievo& v) {
            return unaDelle(v, {"SANICE", "ARFSAE"});
        },
        false, false);
}

}  // namespace

Dec sbImportoBaseNuovoConguaglioRilSalari(const RecordRilievo& r, const VociRilievo& voci) {
    if (r.nuovoConguaglio == nullptr) return Dec{};
    Dec t = pds::dec(r.nuovoConguaglio, ab::AB_IMPONIBILE_ASSISTENZA);
    char opzione = ' ';
    // The option is looked up only for payslips from 2019 on. `opzione` starts as a blank and is
    // read only after a lookup that returned 1, so the blank itself does not decide the case.
    if (pds::intero(r.busta, bu::BU_ANNO) >= 2019 &&
        fnOpzioneTabellaCassaEdileDipendente(r.anagrafica, r.busta, &opzione) == 1 &&
        opzione != 'S')
        t += causaliSanice(voci);
    return nonNegativo(arrotonda(t, 0));
}

// The bilateral bodies' rows of the payslip totalled; the employer's cost is the company's part of
// them (the workers' part is withheld from their pay, which element 1 already counts).
Dec sbImportoEntiBilateraliRilSalari(const RecordRilievo& r) {
    namespace bil = labor::bilaterali;
    const char* busta = r.busta;
    bil::StrutturaENBILBUS s = bil::fnRichiestaENBILBUSBusta_W32(busta, r.ditta);
    std::vector<char> totali(static_cast<std::size_t>(pds::enbilbus::tracciato.lunghezza), '\0');
    // The totals buffer has the layout of a single row of the archive, so the total is read with
    // the ordinary field descriptor. A result of zero or less means there is nothing to add up,
    // and the element is zero.
    if (bil::fnSommaCampiNumericiENBILBUS_W32(&s, totali.data()) <= 0) return Dec{};
    return nonNegativo(arrotonda(pds::dec(totali.data(), pds::enbilbus::EN_TOTALE_AZIENDA), 0));
}

Dec sbImportoTredicesimaRilSalari(const RecordRilievo& r, const VociRilievo& voci) {
    // The fund's field replaces the item total altogether: with a building fund the thirteenth-pay
    // items are not looked at.
    if (conCassaEdile(r.busta)) return pds::dec(r.busta, bu::BU_GRATIFICA_FERIE_CE);
    return importoMensilita(voci, {"TREDI", "ANTTRE", {"DETR13", "DET13P", "DANT13", "DAN13P"}});
}
Dec sbImportoQuattordicesimaRilSalari(const RecordRilievo&, const VociRilievo& voci) {
    return importoMensilita(voci, {"QUATT", "ANTQUA", {"DETR14", "DET14P", "DANT14", "DAN14P"}});
}
Dec sbImportoQuindicesimaRilSalari(const RecordRilievo&, const VociRilievo& voci) {
    return importoMensilita(voci, {"QUIND", "ANTQUI", {"DETR15", "DET15P", "DANT15", "DAN15P"}});
}
Dec sbImportoSedicesimaRilSalari(const RecordRilievo&, const VociRilievo& voci) {
    return importoMensilita(voci, {"SEDIC", "ANTSED", {"DETR16", "DET16P", "DANT16", "DAN16P"}});
}

Dec sbImportoCausalePrefissoRilSalari(const RecordRilievo&, const VociRilievo& voci,
                                      const char* prefisso) {
    return arrotonda(somma(voci, [&](const VoceRilievo& v) { return inizia(v, prefisso); }), 0);
}

// The same total as `sbImportoCausalePrefissoRilSalari`, but limited to base payslips; other kinds
// give zero even when they hold matching items.
Dec sbRateoCausaleRilSalari(const RecordRilievo& r, const VociRilievo& voci, const char* prefisso) {
    if (!bustaBase(r.busta)) return Dec{};
    return sbImportoCausalePrefissoRilSalari(r, voci, prefisso);
}

Dec sbRateoTredicesimaRilSalari(const RecordRilievo& r) {
    return rateoMensilita(r, 0);
}
Dec sbRateoQuattordicesimaRilSalari(const RecordRilievo& r) {
    return rateoMensilita(r, 1);
}
Dec sbRateoQuindicesimaRilSalari(const RecordRilievo& r) {
    return rateoMensilita(r, 2);
}
Dec sbRateoSedicesimaRilSalari(const RecordRilievo& r) {
    return rateoMensilita(r, 3);
}

// Like `rateoMensilita`, with the amount taken from the new settlement data and a different rule
// for hours and days. The amount is scaled by the remaining quantity instead of being rebuilt from
// the payslip's pay.
Dec sbRateoAltraMensilitaRilSalari(const RecordRilievo& r) {
    const char* busta = r.busta;
    if (r.altriDati == nullptr || r.nuovoConguaglio == nullptr || !bustaBase(busta) ||
        conCassaEdile(busta))
        return Dec{};
    const Dec importo = pds::dec(r.nuovoConguaglio, ab::AB_NC_DODICESIMO_SUPPLEMENTARE);
    if (importo.zero()) return Dec{};
    const Dec q = pds::dec(busta, bu::BU_TRATTENUTA_TREDICESIMA);
    if (q.zero()) return arrotonda(importo, 0);
    const char tipo = pds::lettera(r.altriDati, ab::AB_TIPO_TREDICESIMA);
    // Uses the first entry of the counted quantities, the one that also serves the thirteenth pay.
    const Dec resto = pds::dec(r.altriDati, ab::AB_IMPORTI_CONTATI, 0) - q;
    if (tipo == 'H') {
        // The monthly hours come from the payslip, and from the employee's full-time hours when
        // the payslip has none. An amount of 80 over 160 hours is 0.5 an hour, so 100 remaining
        // hours give 50.
        Dec divisore = pds::dec(busta, bu::BU_ORE);
        if (divisore.zero()) divisore = pds::dec(r.anagrafica, di::DIP_ORE_TEMPO_PIENO);
        return arrotonda(dividi(importo, divisore) * resto, 0);
    }
    if (tipo == 'G')
        return arrotonda(dividi(importo, pds::dec(r.anagrafica, di::DIP_ORE_MENSILI)) * resto, 0);
    if (q <= Dec::daIntero(14)) return arrotonda(importo, 0);
    return Dec{};
}

// Holidays, ex-holidays and permits differ in the ledger kind and in the unit of the quantity. The
// unit comes from the employee record for the first two, while permits are in hours; a unit other
// than 'H' or 'G' would value the accrual at zero.
Dec sbRateoFerieRilSalari(const RecordRilievo& r) {
    return rateoAssenze(r, 'F', pds::lettera(r.anagrafica, di::DIP_PERMESSI_IN_ORE));
}
Dec sbRateoExFestivitaRilSalari(const RecordRilievo& r) {
    return rateoAssenze(r, 'A', pds::lettera(r.anagrafica, di::DIP_UNITA_EX_FESTIVITA));
}
Dec sbRateoPermessiRilSalari(const RecordRilievo& r) {
    return rateoAssenze(r, 'P', 'H');
}

// Any unreadable definition gives zero, not a partial sum. An item in hours or days is valued at
// the payslip's pay and other units keep the stored amount.
Dec sbRateoSTFIGRilSalari(const RecordRilievo& r, const VociRilievo& voci) {
    if (!voci.lette || voci.primaNonLetta < voci.voci.size()) return Dec{};
    Dec t;
    for (const VoceRilievo& v : voci.voci) {
        if (!inizia(v, "STFIG")) continue;
        t += (v.unita == 'H' || v.unita == 'G') ? valorizza(r, v.quantita, v.unita) : v.importo;
    }
    return arrotonda(nonNegativo(t), 0);
}

// Totals the quantities of the absences of second class '4' that belong to the element asked for,
// converted to the unit in which that element is valued. `trovate` tells a total of zero from no
// matching item, and the caller subtracts only when it is set. The walk ends at the first
// unreadable definition.
Dec fnOreAssenzaCausaliRilSalari(const RecordRilievo& r, const VociRilievo& voci, int elemento,
                                 bool* trovate) {
    *trovate = false;
    Dec t;
    if (!voci.lette) return t;
    char conversione = ' ';
    const Dec oreGiorno = pds::dec(r.busta, bu::BU_ORE_GIORNALIERE);
    for (std::size_t i = 0; i < voci.primaNonLetta; ++i) {
        const VoceRilievo& v = voci.voci[i];
        // The absence class decides the target unit: hours for permits, the employee's own units
        // for ex-holidays and holidays. The target is kept between items, but each class that can
        // be counted below sets it again, so a counted item does not inherit the unit of an
        // earlier one.
        const char c = v.classe;
        if (c == '2' || c == '7' || c == '8')
            conversione = 'H';
        else if (c == '3')
            conversione = pds::lettera(r.anagrafica, di::DIP_UNITA_EX_FESTIVITA);
        else if (c == '1' || c == '5' || c == '6')
            conversione = pds::lettera(r.anagrafica, di::DIP_PERMESSI_IN_ORE);
        Dec q = v.quantita;
        // The payslip's daily hours link the two units. With 8 hours a day, 2 days become 16 hours
        // and 16 hours become 2 days. A quantity already in the target unit is left alone.
        if (conversione != ' ' && conversione != v.unita)
            q = conversione == 'H' ? q * oreGiorno : dividi(q, oreGiorno);
        // Element 17 counts holidays, 19 ex-holidays and 21 permits. The class groups must stay
        // aligned with those that choose the unit above, otherwise a quantity would be added in
        // the wrong unit.
        const bool conta = (elemento == 17 && (c == '1' || c == '5' || c == '6')) ||
                           (elemento == 19 && c == '3') ||
                           (elemento == 21 && (c == '2' || c == '7' || c == '8'));
        if (conta && v.secondaClasse == '4') {
            t += q;
            *trovate = true;
        }
    }
    return t;
}

// The three functions for absences taken pass matching sets of payslip field, element number and
// unit. The element number selects the classes in `fnOreAssenzaCausaliRilSalari`, so a wrong
// pairing would take one kind of absence off another.
Dec sbFerieGoduteRilSalari(const RecordRilievo& r, const VociRilievo& voci) {
    return godute(r, voci, bu::BU_GIORNI_FERIE_CAUSALI, 17,
                  pds::lettera(r.anagrafica, di::DIP_PERMESSI_IN_ORE));
}
Dec sbExFestivitaGoduteRilSalari(const RecordRilievo& r, const VociRilievo& voci) {
    return godute(r, voci, bu::BU_GIORNI_ALTRE_ASSENZE_CAUSALI, 19,
                  pds::lettera(r.anagrafica, di::DIP_UNITA_EX_FESTIVITA));
}
Dec sbPermessiGodutiRilSalari(const RecordRilievo& r, const VociRilievo& voci) {
    return godute(r, voci, bu::BU_ORE_PERMESSI_CAUSALI, 21, 'H');
}

// Signed and unrounded total of the additional-pay, compensatory-rest and similar items. It stops
// at the first unreadable definition.
Dec sbImportoCausaliEsclusePremioINAILRilSalari(const VociRilievo& voci) {
    return somma(voci, [](const VoceRilievo& v) {
        return unaDelle(
            v, {"TREDI", "QUATT", "QUIND", "SEDIC", "NGORI", "GORIP", "MGORI", "AGORI", "ANTTRE",
                "ANTQUA", "ANTQUI", "ANTSED", "NGOEXG", "NGOEXH", "NGOFEG", "NGOFEH", "NGOPER"});
    });
}

// Takes off the year-quota field the parts of the TFR held elsewhere: the two treasury quotas, the
// two quotas of the settlement data and the one in the R data. From 150, less 40, 10, 5, 5 and 0,
// the accrual is 90. Besides returning the amount it writes it into the settlement data.
Dec sbRateoTFRRilSalari(const RecordRilievo& r) {
    const char* busta = r.busta;
    Dec tfr;
    bool esclusa = false;
    if (pds::lettera(r.anagrafica, di::DIP_TESORERIA) == 'S') {
        std::vector<char> ditta(2048, '\0');
        // The exclusion needs both the employee's and the company's flag. The company record is
        // read only when the employee's flag is set, and if that read fails the TFR is computed as
        // for a company without the flag.
        esclusa = fnLeggiArchivioBaseAzienda(r.ditta, ditta.data(), "pag", "ditte", 0) == 0 &&
                  pds::lettera(ditta.data(), pds::ditte::DT_FONDO_TESORERIA) == 'S';
    }
    if (!esclusa) {
        tfr = pds::dec(busta, bu::BU_DIVISORE_QUOTE) - pds::dec(busta, bu::BU_TESORERIA_1) -
              pds::dec(busta, bu::BU_TESORERIA_2);
        if (r.nuovoConguaglio != nullptr)
            tfr -= pds::dec(r.nuovoConguaglio, ab::AB_QUOTA_TFR_1) +
                   pds::dec(r.nuovoConguaglio, ab::AB_QUOTA_TFR_2);
        // Taken as it stands in the R data, so a run that changes this quota has to store it
        // before calling this function.
        if (r.rbuste != nullptr) tfr -= pds::dec(r.rbuste, pds::rbuste::RB_QUOTA_TFR_OREPER);
        tfr = arrotonda(nonNegativo(tfr), 0);
    }
    // Written in the excluded case too, where it puts zero, so that an amount from an earlier
    // computation does not stay in the record.
    if (r.nuovoConguaglio != nullptr) pds::setDec(r.nuovoConguaglio, ab::AB_NC_TFR_MESE, tfr);
    return tfr;
}

// The TFR share of an accrual: the accrual divided by the contract's coefficient, less the
// employee's percentage of the accrual. With a coefficient of 13.5 and a percentage of 2, an
// accrual of 1350 gives 100 - 27 = 73. The result is held at zero or above, and is zero when the
// supplementary record or the contract cannot be read.
Dec sbQuotaTFRRateoRilSalari(const RecordRilievo& r, Dec rateo) {
    const char* busta = r.busta;
    std::vector<char> supplementari(2048, '\0');
    if (labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
            supplementari.data(), pds::intero(r.anagrafica, di::DIP_ANNO),
            pds::intero(r.anagrafica, di::DIP_NUMERO), 1, 0) != 0)
        return Dec{};
    char percentuale[7];
    // The field is set to a valid zero before the call, so it can be loaded afterwards even if no
    // percentage is put into it.
    Dec{}.salva(percentuale, 7);
    fnPercentualeFondoPensione(r.anagrafica, supplementari.data(), busta, percentuale);
    Dec quota = Dec::carica(percentuale, 7);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    // The reduction applies when three things hold: S data are present, the flag is active for the
    // payslip's month, and the first S amount is not zero. A percentage of 50 reduced by 20
    // becomes 40, kept to two decimals.
    if (r.sbuste != nullptr && fnFlagAttivoDaMarzo2019(supplementari.data(), mese, anno) == 1 &&
        !pds::dec(r.sbuste, pds::sbuste::SB_IMPORTO_1).zero()) {
        const Dec esente = pds::dec(supplementari.data(), da::DA_PERCENTUALE_RIDUZIONE);
        if (!esente.zero()) quota = (quota - perc(quota, esente)).arrotondato(2);
    }
    std::vector<char> contratto;
    if (!leggiContratto(busta, contratto)) return Dec{};
    // The fallback divisor covers a contract that was read but has no coefficient. A contract that
    // cannot be read has already given zero above.
    Dec divisore = pds::dec(contratto.data(), tc::TC_COEFFICIENTE_TFR);
    if (divisore.zero()) divisore = DIVISORE_TFR;
    // The two parts are rounded separately before the subtraction. Rounding just the difference
    // could give a different last unit.
    const Dec risultato =
        arrotonda(dividi(rateo, divisore), 0) - arrotonda(perc(arrotonda(rateo, 0), quota), 0);
    return nonNegativo(risultato);
}

namespace {

constexpr const char* ARCHIVIO_SETTORI = "/usr/pag/base/tabae";
// The same index links an entity of the sector record to its contribution in the other data, so
// this bound applies to both arrays.
constexpr int ENTI_SETTORE = 10;
// The field of a building-fund payment item that lets the payment be chosen.
constexpr int CAMPO_OPZIONE_VERSAMENTO = 31;

// A sector code of zero and a failed read both return false. `sbContributoIvsAltriDatiBusta` has
// to treat them differently and so tests the code itself first.
bool leggiSettore(const char* busta, std::vector<char>& settore) {
    settore.assign(2048, '\0');
    const int codice = pds::intero(busta, bu::BU_SETTORE);
    return codice != 0 && labor::svc4::LeggiArchivioLire_Euro(codice, 0, 'A', ARCHIVIO_SETTORI,
                                                              settore.data(), 1) == 1;
}
// Entity k of the sector counts for element 5: its code remapped is "0001" on a master that asks
// for it.
bool enteIvs(const char* anagrafica, const char* settore, int k) {
    // Splits the sector's entities between two elements: `sbContributoIvsAltriDatiBusta` adds
    // those for which this is true, `sbContributiEntiRilSalari` requires it to be false. One
    // entity's contribution therefore cannot enter both.
    if (pds::lettera(anagrafica, di::DIP_SPETTACOLO) != 'S') return false;
    char rimappato[4];
    labor::svc5::fnRimappaCodiceEnteW32(pds::posto(settore, pds::tabae::TB_CODICE_ENTE_MAPPATO, k),
                                        rimappato);
    // The length is given because the four-character buffer has no room for a terminator.
    return std::string_view(rimappato, 4) == "0001";
}
bool vuoto(std::string_view t) {
    // Blank means spaces or zero bytes. The set is built with its length, since a plain literal
    // would end at the zero byte and leave only the space.
    return t.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

}  // namespace

Dec sbContributoIvsAltriDatiBusta(const char* anagrafica, const char* busta, const char* altriDati,
                                  const char*) {
    if (altriDati == nullptr) return Dec{};
    std::vector<char> settore;
    Dec s;
    // Without a sector the entities' part is zero and the rest is still computed. With a sector
    // whose record cannot be read the whole element is zero, because the part that is lost is
    // unknown.
    if (pds::intero(busta, bu::BU_SETTORE) != 0) {
        if (!leggiSettore(busta, settore)) return Dec{};
        for (int k = 0; k < ENTI_SETTORE; ++k)
            if (enteIvs(anagrafica, settore.data(), k))
                s += pds::dec(altriDati, ab::AB_CONTRIBUTI_ENTI_2, k);
    }
    const Dec riduzione = pds::dec(altriDati, ab::AB_ALIQUOTA_AGEALI_1);
    // The reduction has to come before the next step, as it applies to the entities' contributions
    // alone. Contributions of 200 reduced by 10 per cent are 180; 1.5 for each of 20 paid units
    // adds 30, and deductions of 10 leave 200.
    if (!riduzione.zero()) s -= perc(s, riduzione);
    s += pds::dec(altriDati, ab::AB_ALIQUOTA_AGEALI_2) * pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) -
         pds::dec(altriDati, ab::AB_CONTRIBUTO_AZIENDA_SG) -
         pds::dec(altriDati, ab::AB_IMPORTO_RECUPERO_L701);
    return arrotonda(nonNegativo(s), 0);
}

Dec sbContributiEntiRilSalari(const char* anagrafica, const char* busta, const char* altriDati) {
    if (altriDati == nullptr) return Dec{};
    Dec t;
    std::vector<char> settore;
    // An entity counts here when its code is blank and it is not one taken by
    // `sbContributoIvsAltriDatiBusta`. A sector that is absent or unreadable just adds nothing,
    // and the building-fund amount below is still considered.
    if (leggiSettore(busta, settore))
        for (int k = 0; k < ENTI_SETTORE; ++k)
            if (vuoto(pds::testo(settore.data(), pds::tabae::TB_CODICE_ENTE, k)) &&
                !enteIvs(anagrafica, settore.data(), k))
                t += pds::dec(altriDati, ab::AB_CONTRIBUTI_ENTI_2, k);
    if (fnCassaEdileConOpzioneVersamento(busta) == 1)
        t += pds::dec(altriDati, ab::AB_ENTI_CASSA_EDILE);
    return arrotonda(t, 0);
}

// Returns 1 as soon as one of the fund's payment items has the option field set to '1'. No fund
// code, an unreadable table and no such item all give 0. The answer changes two elements: the
// entities' contributions and the building-fund contributions.
int fnCassaEdileConOpzioneVersamento(const char* busta) {
    const int codice = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE);
    if (codice == 0) return 0;
    std::vector<char> tabella(4096, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, '2', ARCHIVIO_TABELLA_CASSA_EDILE,
                                            tabella.data(), 1) != 1)
        return 0;
    for (int v = 0; v < 15; ++v) {
        // A negative position means the payment item has no such field, and it must be tested
        // before being used as an index into the table.
        const int posizione = labor::svc5::getSpzVersamentiTabCE_W32(v, CAMPO_OPZIONE_VERSAMENTO);
        if (posizione >= 0 && tabella[static_cast<std::size_t>(posizione)] == '1') return 1;
    }
    return 0;
}

// Three conditions lead to an amount: the company record carries the option, the payslip has a
// fund whose table can be read, and the table's rate is not zero. With a fund base of 2000 and a
// rate of 0.5 the quota is 10. A null company record gives zero.
Dec sbQuotaCassaEdileAzienda(const char* busta, const char* recordDitta) {
    if (recordDitta == nullptr ||
        pds::lettera(recordDitta, pds::ditte::DT_QUOTA_CASSA_EDILE_AZIENDA) != 'S')
        return Dec{};
    const int codice = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE);
    if (codice == 0) return Dec{};
    std::vector<char> tabella(4096, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, '2', ARCHIVIO_TABELLA_CASSA_EDILE,
                                            tabella.data(), 1) != 1)
        return Dec{};
    const Dec aliquota = pds::dec(tabella.data(), pds::tabcae::TCE_ALIQUOTA_RLST);
    if (aliquota.zero()) return Dec{};
    return arrotonda(perc(pds::dec(busta, bu::BU_IMPONIBILE_CASSA_EDILE), aliquota), 0);
}

// Returns the employer's building-fund contributions, and in `quotaFondi` the part due to the
// health-fund and arrears items, which is reset at the start. The two can differ in content: with
// a contribution of 100, health items of 10 and arrears of 5, under the new calculation and
// without the payment option, the result is 105 and `quotaFondi` is 15.
Dec sbCalcolaContrCassaEdile_RilSalari(const RecordRilievo& r, const VociRilievo& voci,
                                       Dec* quotaFondi) {
    const char* busta = r.busta;
    *quotaFondi = Dec{};
    // With the payment option the contribution is taken from the other data, when present;
    // otherwise from the payslip's own field.
    const bool conOpzione = fnCassaEdileConOpzioneVersamento(busta) == 1;
    Dec t = conOpzione && r.altriDati != nullptr ? pds::dec(r.altriDati, ab::AB_CE_AZIENDA)
                                                 : pds::dec(busta, bu::BU_RITENUTE_CE_AZIENDA);
    // Without a context the payslip is one opened again.
    const int modo = r.ctx != nullptr ? r.ctx->modoCalcolo : 1;
    const bool vecchioCalcolo =
        fnIsNuovoCalcoloContributiCassaEdile(busta, r.busteCE, r.ditta, modo) == 0;
    // The company quota is added only under the old calculation.
    if (vecchioCalcolo) t += sbQuotaCassaEdileAzienda(busta, r.recordDitta);
    char opzione = ' ';
    const int tabellaPropria = fnOpzioneTabellaCassaEdileDipendente(r.anagrafica, busta, &opzione);
    // Opposite of the test in `sbImportoBaseNuovoConguaglioRilSalari`: here the items count when
    // the employee has no table of their own, or has one with option 'S'.
    if (pds::intero(busta, bu::BU_ANNO) >= 2019 &&
        (tabellaPropria == 0 || (tabellaPropria == 1 && opzione == 'S'))) {
        const Dec sanice = causaliSanice(voci);
        // Under the new calculation without the payment option the health items go into
        // `quotaFondi` alone. The arrears below are added to both totals in every case that
        // reaches them.
        if (vecchioCalcolo || conOpzione) t += sanice;
        *quotaFondi += sanice;
        const Dec arretrati = somma(
            voci,
            [](const VoceRilievo& v) {
                return unaDelle(v, {"ARROCC", "ARRPRE"});
            },
            false, false);
        t += arretrati;
        *quotaFondi += arretrati;
    }
    return arrotonda(t, 0);
}

namespace {

namespace sb = pds::sbuste;

// The S-data fields of the previous-year residue of one ledger kind.
struct CampiResiduo {
    // Lets one routine serve the three ledger kinds. The members are references to the field
    // descriptors, so a row can only be built complete; `unita` is a pointer because permits have
    // no such field, and has to be tested before use.
    char libro;  // ledger kind: 'F' holidays, 'A' ex-holidays, 'P' permits
    const pds::Campo& valore;
    const pds::Campo& contributi;
    const pds::Campo& pagaDicembre;
    const pds::Campo& valoreDicembre;
    const pds::Campo& differenza;
    const pds::Campo* unita;  // none for permits, always hourly
    const pds::Campo& contributiDicembre;
    const pds::Campo& differenzaContributi;
};

// The rows are filled by position, and nearly all columns have the same type. Two fields swapped
// here would still compile and would write values into the wrong place, so keep the order of
// `CampiResiduo`.
const CampiResiduo RESIDUI[] = {
    {'F', sb::SB_RESIDUO_FERIE_VALORE, sb::SB_RESIDUO_FERIE_CONTRIBUTI,
     sb::SB_RESIDUO_FERIE_PAGA_DICEMBRE, sb::SB_RESIDUO_FERIE_VALORE_DICEMBRE,
     sb::SB_RESIDUO_FERIE_DIFFERENZA, &sb::SB_RESIDUO_FERIE_UNITA,
     sb::SB_RESIDUO_FERIE_CONTRIBUTI_DICEMBRE, sb::SB_RESIDUO_FERIE_DIFFERENZA_CONTRIBUTI},
    {'A', sb::SB_RESIDUO_EXFEST_VALORE, sb::SB_RESIDUO_EXFEST_CONTRIBUTI,
     sb::SB_RESIDUO_EXFEST_PAGA_DICEMBRE, sb::SB_RESIDUO_EXFEST_VALORE_DICEMBRE,
     sb::SB_RESIDUO_EXFEST_DIFFERENZA, &sb::SB_RESIDUO_EXFEST_UNITA,
     sb::SB_RESIDUO_EXFEST_CONTRIBUTI_DICEMBRE, sb::SB_RESIDUO_EXFEST_DIFFERENZA_CONTRIBUTI},
    {'P', sb::SB_RESIDUO_PERMESSI_VALORE, sb::SB_RESIDUO_PERMESSI_CONTRIBUTI,
     sb::SB_RESIDUO_PERMESSI_PAGA_DICEMBRE, sb::SB_RESIDUO_PERMESSI_VALORE_DICEMBRE,
     sb::SB_RESIDUO_PERMESSI_DIFFERENZA, nullptr, sb::SB_RESIDUO_PERMESSI_CONTRIBUTI_DICEMBRE,
     sb::SB_RESIDUO_PERMESSI_DIFFERENZA_CONTRIBUTI},
};

// Gives null for a kind that is not in the table, which both callers treat as nothing to do.
const CampiResiduo* campiResiduo(char libro) {
    for (const CampiResiduo& c : RESIDUI)
        if (c.libro == libro) return &c;
    return nullptr;
}

// The unit the kind is valued in: the employee's holiday and ex-holiday units, hours for permits.
char unitaResiduo(const CampiResiduo& c, const char* anagrafica) {
    // The quantity of the residue is valued in this unit with both this year's pay and last
    // December's, so the two values can be compared.
    if (c.libro == 'F') return pds::lettera(anagrafica, di::DIP_PERMESSI_IN_ORE);
    if (c.libro == 'A') return pds::lettera(anagrafica, di::DIP_UNITA_EX_FESTIVITA);
    return 'H';
}

// Carries the destination buffer into the reading callback and brings back whether a payslip was
// found. The buffer stays owned by the caller.
struct BustaLetta {
    char* busta;
    int trovata;
};

}  // namespace

// The destination must hold at least a full payslip record, as the copy has a fixed length. If it
// is called again, the later payslip replaces the earlier one.
int fnCopiaBustaLetta(char* busta, void* dati) {
    auto* letta = static_cast<BustaLetta*>(dati);
    std::memcpy(letta->busta, busta, labor::files::LUNGHEZZA_RECORD_BUSTA);
    letta->trovata = 1;
    return 2;
}

// Values the previous-year residue used in the month at today's pay and at last December's, and
// stores the difference. Sixteen hours at 12 are 192, at a December pay of 11 they are 176, and
// the difference is 16. An upper-case `tipo` is a survey run, which also writes the value and
// clears the contributions; lower case selects the same kind and uses the value already stored. An
// unknown kind or a null argument returns 0 with nothing written.
int fnCalcolaDiCuiRateiAnnoPrecedente(const char* busta, int ditta, const char* anagrafica,
                                      char* sbuste, char tipo) {
    const bool rilievo = tipo >= 'A' && tipo <= 'Z';
    const CampiResiduo* c = campiResiduo(rilievo ? tipo : static_cast<char>(tipo - 'a' + 'A'));
    if (c == nullptr || busta == nullptr || anagrafica == nullptr || sbuste == nullptr) return 0;
    // Cleared before anything can fail, so that an error below does not leave these results of an
    // earlier run.
    pds::setDec(sbuste, c->pagaDicembre, Dec{});
    pds::setDec(sbuste, c->valoreDicembre, Dec{});
    pds::setDec(sbuste, c->differenza, Dec{});
    if (c->unita != nullptr) pds::setLettera(sbuste, *c->unita, ' ');
    // The survey recomputes the contributions on the residue too: a residue that is gone must not
    // leave the contributions of an earlier computation of the payslip behind.
    if (rilievo) {
        pds::setDec(sbuste, c->contributi, Dec{});
        pds::setDec(sbuste, c->contributiDicembre, Dec{});
        pds::setDec(sbuste, c->differenzaContributi, Dec{});
    }
    std::vector<char> recordDitta(2048, '\0');
    // A failed read of the company record ends the routine with that code, after the fields have
    // already been cleared.
    if (const int esito = fnLeggiArchivioBaseAzienda(ditta, recordDitta.data(), "pag", "ditte", 0);
        esito != 0)
        return esito;

    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(anagrafica, di::DIP_NUMERO);
    char preso[7];
    fnTotaleMovimentiFeper(nullptr, c->libro, anno, pds::intero(busta, bu::BU_MESE), dipendente,
                           pds::intero(busta, bu::BU_NUMERO), '8', 'P', preso, anagrafica);
    const Dec q = Dec::carica(preso, 7);
    const char unita = unitaResiduo(*c, anagrafica);
    Dec valore;
    // With no residue the unit field stays blank and the value is zero.
    if (q > Dec{}) {
        valore = arrotonda(q * pagaUnitaria(busta, unita), 0);
        if (c->unita != nullptr) pds::setLettera(sbuste, *c->unita, unita);
    }
    // The previous year's December base payslip gives the pay the residue was accrued at.
    std::vector<char> dicembre(labor::files::LUNGHEZZA_RECORD_BUSTA, '\0');
    BustaLetta letta{dicembre.data(), 0};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno - 1, 12, dipendente, "B", 0, 12, ' ', 0,
                                                       0, fnCopiaBustaLetta, &letta);
    // Must come before the difference is worked out, which reads this field back from the S data.
    // In a lower-case run the field is not touched and the stored value is used.
    if (rilievo) pds::setDec(sbuste, c->valore, valore);
    Dec valoreDicembre;
    // Without a December payslip the fields cleared above stay at zero, and the whole current
    // value becomes the difference.
    if (letta.trovata != 0) {
        const Dec paga = pagaUnitaria(dicembre.data(), unita);
        pds::setDec(sbuste, c->pagaDicembre, paga);
        if (!paga.zero()) valoreDicembre = arrotonda(paga * q, 0);
        pds::setDec(sbuste, c->valoreDicembre, valoreDicembre);
    }
    pds::setDec(sbuste, c->differenza, pds::dec(sbuste, c->valore) - valoreDicembre);
    return 0;
}

// Splits the residue between the ordinary and the additional-rate base. The rest of the element
// fills the ordinary base first and the residue takes what is left. For an element of 1000 with
// bases 800 and 200, a residue of 300 leaves 700, so it gets 100 ordinary and 200 additional; a
// residue of 150 leaves 850, so all 150 is additional.
void sbBasiResiduoAnnoPrecedente(Dec importoElemento, Dec residuo, Dec ordinario, Dec aggiuntivo,
                                 Dec* residuoOrdinario, Dec* residuoAggiuntivo) {
    *residuoOrdinario = residuo;
    *residuoAggiuntivo = Dec{};
    // With no additional base the whole residue is ordinary, as already set above.
    if (aggiuntivo.zero()) return;
    // A negative rest means the residue is larger than the element itself; the element's own two
    // bases are then used whole, which keeps the result within them.
    const Dec resto = importoElemento - residuo;
    if (resto < Dec{}) {
        *residuoOrdinario = ordinario;
        *residuoAggiuntivo = aggiuntivo;
    } else if (resto > ordinario) {
        *residuoOrdinario = Dec{};
        *residuoAggiuntivo = residuo;
    } else {
        *residuoOrdinario = ordinario - resto;
        *residuoAggiuntivo = aggiuntivo;
    }
}

// Works out the contributions on the residue that `fnCalcolaDiCuiRateiAnnoPrecedente` stored. That
// routine has to run first: it supplies the value, and its survey run clears the contribution
// fields, so run afterwards it would erase these results. Returns false only when the contribution
// calculation reports a failure; a type without residue fields, missing S data or a zero residue
// return true.
bool sbContributiResiduiAnnoPrecedenteRilSalari(const RecordRilievo& r, const VociRilievo& voci,
                                                const RiduzioniContributiveBusta& rid,
                                                Dec importoElemento, Dec ordinario, Dec aggiuntivo,
                                                int tipo) {
    const CampiResiduo* c = campiResiduo(tipo == 18   ? 'F'
                                         : tipo == 20 ? 'A'
                                         : tipo == 22 ? 'P'
                                                      : ' ');
    if (c == nullptr || r.sbuste == nullptr) return true;
    const Dec residuo = pds::dec(r.sbuste, c->valore);
    if (residuo.zero()) return true;
    Dec o, a;
    sbBasiResiduoAnnoPrecedente(importoElemento, residuo, ordinario, aggiuntivo, &o, &a);
    // The second base is passed whenever the element has one, even if the residue's share of it
    // turns out to be zero.
    const bool conAggiuntivo = !aggiuntivo.zero();
    bool ok = true;
    const Dec contributi = sbContributiElementoRilSalari(
        r, voci, rid, o, conAggiuntivo ? &a : nullptr, TIPO_PARTE_A_PARTE, nullptr, &ok);
    if (!ok) return false;
    // The fields are left as they were, which after a survey run of the routine above means zero.
    if (contributi.zero()) return true;
    pds::setDec(r.sbuste, c->contributi, contributi);
    std::vector<char> qualifica;
    // Without the qualification record the contributions on the current value remain stored, but
    // those on the December value and their difference are not computed.
    if (!fnLeggiQualificaRilSalari(r.busta, r.nuovoConguaglio, qualifica)) return true;
    const ContributiDatore u =
        sbContributiDatoreImporto(r.ditta, r.anagrafica, qualifica.data(), r.busta,
                                  r.nuovoConguaglio, r.sbuste, o, conAggiuntivo ? &a : nullptr);
    // The December value is charged at one rate, the additional one when it is not zero. A
    // December value of 200 at 30 per cent gives 60; against current contributions of 66 the
    // difference stored is 6.
    const Dec aliquota = !u.aliquotaAggiuntiva.zero() ? u.aliquotaAggiuntiva : u.aliquota;
    const Dec dicembre = arrotonda(perc(pds::dec(r.sbuste, c->valoreDicembre), aliquota), 0);
    pds::setDec(r.sbuste, c->contributiDicembre, dicembre);
    pds::setDec(r.sbuste, c->differenzaContributi, contributi - dicembre);
    return true;
}

}  // namespace kal::payslip
