/*
 * Works out the wage-cost survey of one payslip and writes it into its rbuste record: first the
 * cost elements with their contributions, then the accruals with their contributions, INAIL
 * premium and TFR. The payslip's items are read once into a list that both stages share. The
 * element stage clears the slots, computes, sorts by code and writes, and it hands the accrual
 * stage the base for the INAIL premium on the pay, so it has to run first. Some part amounts
 * travel through fields of the nuovoConguaglio and sbuste records, which are zeroed before they
 * are added to or read back. Further entry points recompute the contributions of one stored slot,
 * refresh the year's TFR element, or redo a stored payslip's survey.
 */
#include "payslip_engine/contributi/rilievo_costi.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contributi/contributi_elemento_rilievo.hpp"
#include "payslip_engine/contributi/rilievo_contributi.hpp"
#include "payslip_engine/contributi/rilievo_elementi.hpp"
#include "payslip_engine/contributi/rilievo_supporto.hpp"
#include "payslip_engine/contributi/rilievo_tfr_anno.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/inail.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/premio_inail.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using namespace rilievo;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace rb = pds::rbuste;
namespace rcb = pds::riga_causale_busta;

constexpr const char* ARCHIVIO_CAUSALI = "/usr/pag/base/causa";
constexpr int SLOT_PRIMA_FASE = 22;  // slots 0-21 at 10/56/217/378/532; the 23rd apart
// The accrual list has positions of its own, separate from the element slots. Ratei::scrivi drops
// what does not fit in them.
constexpr int SLOT_RATEI = 23;

// The buffer is zeroed before each read, so a failed read cannot leave the definition of the
// previous item in it. A return of 1 from the archive call is what counts as read.
bool leggiDefinizione(int codice, std::vector<char>& d) {
    d.assign(2048, '\0');
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSALI, d.data(), 0) == 1;
}

// Copies the fields that both item sources take from the definition. The DM10 code is four raw
// bytes and no terminator is added here. For the rows of a payslip in calculation the second class
// set here is replaced afterwards by the row's own byte.
void daDefinizione(VoceRilievo& v, const char* d) {
    std::memcpy(v.dm10, pds::posto(d, ca::CA_CODICE_DM10), 4);
    v.aliquota = pds::dec(d, ca::CA_ALIQUOTA);
    v.secondaClasse = pds::lettera(d, ca::CA_BYTE_127);
}

// The slots whose fourth amount lies over the solidarity-contract ceilings: the survey leaves
// those bytes to the ceilings, which the valuation of the solidarity items reads, and keeps no
// fourth amount there.
bool a4SuMassimali(int i) {
    // An overlap test on two byte ranges: the amount must begin before the ceilings end and end
    // after they begin. A field that only touches the area, ending exactly where it starts, does
    // not count as overlapping.
    const int inizio = rb::RB_IMPORTO_A4.offsetDi(i);
    return inizio < rb::RB_MASSIMALE_SOLIDARIETA.fine() &&
           inizio + rb::RB_IMPORTO_A4.lunghezza > rb::RB_MASSIMALE_SOLIDARIETA.offset;
}

// The element's four amounts into slot i (the 23rd slot apart).
void scriviSlot(char* rbuste, int i, const ElementoRilSalari& e) {
    // Writing an empty element is how a slot is cleared. In the slots where the fourth amount
    // overlaps the ceilings those bytes stay untouched, even when clearing.
    if (i < SLOT_PRIMA_FASE) {
        pds::setIntero(rbuste, rb::RB_CODICE_ELEMENTO, e.codice, i);
        pds::setDec(rbuste, rb::RB_IMPORTO_A1, e.a1, i);
        pds::setDec(rbuste, rb::RB_IMPORTO_ELEMENTO, e.a2, i);
        pds::setDec(rbuste, rb::RB_IMPORTO_A3, e.a3, i);
        if (!a4SuMassimali(i)) pds::setDec(rbuste, rb::RB_IMPORTO_A4, e.a4, i);
        return;
    }
    // The last slot keeps its code in a field of its own and its four amounts as repetitions 0 to
    // 3, in the order a1, a2, a3, a4. leggiSlot relies on the same order.
    pds::setIntero(rbuste, rb::RB_CODICE_ELEMENTO_23, e.codice);
    const Dec a[4] = {e.a1, e.a2, e.a3, e.a4};
    for (int k = 0; k < 4; ++k)
        pds::setDec(rbuste, rb::RB_IMPORTI_ELEMENTO_23, a[k], k);
}
// Reads back what scriviSlot wrote. Where the fourth amount lies over the ceilings it gives zero,
// so that a ceiling is never taken for an amount; an a4 written to such a slot is therefore not
// recovered.
ElementoRilSalari leggiSlot(const char* rbuste, int i) {
    if (i < SLOT_PRIMA_FASE)
        return {
            pds::intero(rbuste, rb::RB_CODICE_ELEMENTO, i), pds::dec(rbuste, rb::RB_IMPORTO_A1, i),
            pds::dec(rbuste, rb::RB_IMPORTO_ELEMENTO, i), pds::dec(rbuste, rb::RB_IMPORTO_A3, i),
            a4SuMassimali(i) ? Dec{} : pds::dec(rbuste, rb::RB_IMPORTO_A4, i)};
    return {pds::intero(rbuste, rb::RB_CODICE_ELEMENTO_23),
            pds::dec(rbuste, rb::RB_IMPORTI_ELEMENTO_23, 0),
            pds::dec(rbuste, rb::RB_IMPORTI_ELEMENTO_23, 1),
            pds::dec(rbuste, rb::RB_IMPORTI_ELEMENTO_23, 2),
            pds::dec(rbuste, rb::RB_IMPORTI_ELEMENTO_23, 3)};
}

void caricaRiduzioni(const RecordRilievo& r, RiduzioniContributiveBusta& rid) {
    // Qualification, contract, level and unit count all come from the payslip record itself.
    // Callers load the reductions once and pass the same data to each contribution calculation.
    const int unita = pds::intero(r.busta, bu::BU_SETTIMANE);
    sbCaricaRiduzioniContributiveBusta(
        rid, r.busta, r.nuovoConguaglio, r.anagrafica, pds::intero(r.busta, bu::BU_QUALIFICA),
        pds::intero(r.busta, bu::BU_CONTRATTO_NUMERO), pds::lettera(r.busta, bu::BU_LIVELLO),
        bu::BU_BASE_SGRAVIO, &unita, r.ditta);
}

// The accrual list as it is written: codes and amounts side by side, and their total.
struct Ratei {
    char* rbuste;
    int n = 0;
    Dec totale;
    void scrivi(int codice, Dec importo, Dec base) {
        // A full list ignores the entry and leaves the total alone, so the total is the sum of the
        // entries really written. The order of the calls thus decides which entries survive.
        if (n >= SLOT_RATEI) return;
        pds::setIntero(rbuste, rb::RB_CODICE_RATEO, codice, n);
        pds::setDec(rbuste, rb::RB_IMPORTO_RATEO, importo, n);
        pds::setDec(rbuste, rb::RB_BASE_RATEO, base, n);
        totale += importo;
        ++n;
    }
};

}  // namespace

// Builds the item list from one of two sources: the rows of the calculation context when modo is
// 0, otherwise the stored item record. When the source is not available the function returns
// before `lette` is set, which tells a failed read apart from a payslip without items.
VociRilievo fnVociRilievoSalari(const RecordRilievo& r) {
    VociRilievo out;
    std::vector<char> d;
    std::size_t primaNonLetta = SIZE_MAX;
    // Must be called before the item is appended, because the current list size is then that
    // item's index. Only the first failure is kept: if the third and fifth items fail, the result
    // is 2.
    auto nonLetta = [&] {
        if (primaNonLetta == SIZE_MAX) primaNonLetta = out.voci.size();
    };
    if (r.modo == 0) {
        if (r.ctx == nullptr) return out;
        // The first row with code 0 ends the list, so rows after a gap are not seen.
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(r.ctx, n) != 0; ++n) {
            const char* rg = riga(r.ctx, n);
            VoceRilievo v;
            v.codice = codiceRiga(r.ctx, n);
            std::memcpy(v.personalizzazione, pds::posto(rg, rcb::RCB_PERSONALIZZAZIONE), 6);
            v.quantita = pds::dec(rg, rcb::RCB_ORE);
            v.importo = pds::dec(rg, rcb::RCB_IMPORTO);
            v.segno = pds::lettera(rg, rcb::RCB_SEGNO);
            v.classe = pds::lettera(rg, rcb::RCB_CLASSE_ASSENZA);
            v.unita = pds::lettera(rg, rcb::RCB_UNITA);
            // An item without a definition is still listed. Here it lacks only the DM10 code and
            // the rate, since its other fields come from the row.
            if (leggiDefinizione(v.codice, d))
                daDefinizione(v, d.data());
            else
                nonLetta();
            // Has to follow daDefinizione, which sets the same field: the row's byte prevails over
            // the one in the definition, and it is set even when the definition was not read.
            v.secondaClasse = pds::lettera(rg, rcb::RCB_BYTE_213);
            out.voci.push_back(v);
        }
    } else {
        std::vector<char> causali(2048, '\0');
        if (labor::files::fnLAVLeggiRecordCausaleW32(r.busta, causali.data(), 1, 0) != 0)
            return out;
        // The stored record holds up to 40 items, and the first code 0 ends them.
        for (int j = 0; j < 40; ++j) {
            const int codice = pds::intero(causali.data(), cb::CB_CODICE, j);
            if (codice == 0) break;
            VoceRilievo v;
            v.codice = codice;
            v.quantita = pds::dec(causali.data(), cb::CB_QUANTITA, j);
            v.importo = pds::dec(causali.data(), cb::CB_IMPORTO, j);
            // The stored record gives just code, quantity and amount. Personalisation, sign, class
            // and unit depend on the definition, so an item whose definition is not read keeps
            // their default values.
            if (leggiDefinizione(codice, d)) {
                std::memcpy(v.personalizzazione, pds::posto(d.data(), ca::CA_CLASSE), 6);
                v.segno = pds::lettera(d.data(), ca::CA_SEGNO);
                v.classe = pds::lettera(d.data(), ca::CA_GRUPPO);
                v.unita = pds::lettera(d.data(), ca::CA_UNITA);
                daDefinizione(v, d.data());
            } else {
                nonLetta();
            }
            out.voci.push_back(v);
        }
    }
    // With no failure the index is set to the list size, one past the last item. Readers can then
    // treat the items before it as having their definition, without a special value to test.
    out.primaNonLetta = primaNonLetta == SIZE_MAX ? out.voci.size() : primaNonLetta;
    out.lette = true;
    return out;
}

// Compares by code alone. Elements with the same code count as equal, and the stable sort that
// uses this keeps them in the order they were added.
int fnConfrontaElementiRilSalari(const ElementoRilSalari& a, const ElementoRilSalari& b) {
    return a.codice < b.codice ? -1 : (a.codice > b.codice ? 1 : 0);
}

// Gives the element that holds the contributions on a pay element, or 0 when the element bears
// none: 9 gives 10, 47 gives 0. Each contribution code is the pay code plus one, so sorting by
// code puts the contributions right after their pay element.
int fnCodiceContributiElementoRilSalari(int codice) {
    switch (codice) {
        case 9:
            return 10;
        case 11:
            return 12;
        case 13:
            return 14;
        case 15:
            return 16;
        case 17:
            return 18;
        case 19:
            return 20;
        case 21:
            return 22;
        case 60:
            return 61;
        case 69:
            return 70;
        default:
            return 0;
    }
}

// Tells the accrual codes from the element codes. The gaps between the ranges, 46 to 50 and 58 to
// 61, belong to elements: 45 gives 1 and 46 gives 0.
int fnIsElementoRateoRilSalari(int codice) {
    return (codice >= 23 && codice <= 45) || (codice >= 51 && codice <= 57) ||
                   (codice >= 62 && codice <= 68)
               ? 1
               : 0;
}

// Builds the unsorted element list. The order of the calls matters in two ways: the contribution
// step at the end uses up the additional-rate base in list order, and elements 48 and 49 depend on
// how many are already listed. When `*ok` comes back false the list may be partial and is not to
// be written.
std::vector<ElementoRilSalari> sbRilSalariCalcolaElementi(const RecordRilievo& r,
                                                          const VociRilievo& voci, Dec elemento46,
                                                          Dec* totale, Dec* base, bool* ok) {
    *ok = true;
    std::vector<ElementoRilSalari> elenco;
    RiduzioniContributiveBusta rid;
    caricaRiduzioni(r, rid);
    const char* busta = r.busta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    // A zero amount takes no slot. The amount goes into a2 and into the total; elements pushed
    // with a1 instead stay out of the total.
    auto aggiungi = [&](int codice, Dec importo) {
        if (importo.zero()) return;
        elenco.push_back({codice, Dec{}, importo, Dec{}, Dec{}});
        *totale += importo;
    };

    // The pay function returns this second amount beside the pay. It is added to what the field
    // already holds, so the field must have been zeroed before, as sbRilSalariElementiBusta does.
    Dec quirco;
    aggiungi(1, sbImportoRetribuzioneRilSalari(r, voci, &quirco));
    if (r.nuovoConguaglio != nullptr)
        pds::setDec(r.nuovoConguaglio, ab::AB_NC_QUIRCO,
                    pds::dec(r.nuovoConguaglio, ab::AB_NC_QUIRCO) + quirco);
    // Nothing else in this function touches `*base`, so the INAIL base of the accrual stage can
    // come only from this call. A failure ends the calculation before the remaining elements.
    if (!sbContributiBustaRilSalari(r, voci, rid, elenco, *totale, *base)) {
        *ok = false;
        return elenco;
    }
    // Pushed directly, with the amount in a1, so it is listed but does not enter the total.
    if (const Dec e59 = sbImportoBusta545RilSalari(busta); !e59.zero())
        elenco.push_back({59, e59, Dec{}, Dec{}, Dec{}});
    // Element 3 exists only for payslips of years before 2008; element 5 below likewise stops with
    // 2015. The year is the payslip's, so recomputing an old payslip still applies them.
    if (anno < 2008) aggiungi(3, sbRiposiCompensativiRilSalari(r, voci));
    aggiungi(4, sbFondiPensioneRilSalari(r, voci));
    aggiungi(50, sbFondoTesoreriaRilSalari(r, voci));
    if (anno < 2015)
        aggiungi(5, sbContributoIvsAltriDatiBusta(r.anagrafica, busta, r.altriDati, r.sbuste));
    aggiungi(6, sbContributiEntiRilSalari(r.anagrafica, busta, r.altriDati));
    aggiungi(7, sbAltriContributiRilSalari(busta, r.altriDati));
    Dec quotaFondi;
    aggiungi(8, sbCalcolaContrCassaEdile_RilSalari(r, voci, &quotaFondi));
    // This share is also accumulated on the record and relies on the zeroing done by the caller.
    if (r.sbuste != nullptr)
        pds::setDec(r.sbuste, pds::sbuste::SB_RILIEVO_CAUSALI_CASSA_EDILE,
                    pds::dec(r.sbuste, pds::sbuste::SB_RILIEVO_CAUSALI_CASSA_EDILE) + quotaFondi);
    // With this flag the thirteenth and fourteenth month come from the item lookups IMP13 and
    // IMP14 instead of their own functions. The accrual stage makes the same choice with ACC13 and
    // ACC14, and the two have to stay in step.
    const bool importoMensilita =
        pds::lettera(r.anagrafica, pds::dip::DIP_MENSILITA_IMPORTO) == 'S';
    aggiungi(9, importoMensilita ? sbImportoCausalePrefissoRilSalari(r, voci, "IMP13")
                                 : sbImportoTredicesimaRilSalari(r, voci));
    aggiungi(69, sbImportoCausale10454RilSalari(r, voci));
    aggiungi(11, importoMensilita ? sbImportoCausalePrefissoRilSalari(r, voci, "IMP14")
                                  : sbImportoQuattordicesimaRilSalari(r, voci));
    aggiungi(13, sbImportoQuindicesimaRilSalari(r, voci));
    aggiungi(15, sbImportoSedicesimaRilSalari(r, voci));
    // Each kind taken is followed by the part of it that came from the previous year's residue.
    aggiungi(17, sbFerieGoduteRilSalari(r, voci));
    fnCalcolaDiCuiRateiAnnoPrecedente(busta, r.ditta, r.anagrafica, r.sbuste, 'F');
    aggiungi(19, sbExFestivitaGoduteRilSalari(r, voci));
    fnCalcolaDiCuiRateiAnnoPrecedente(busta, r.ditta, r.anagrafica, r.sbuste, 'A');
    aggiungi(21, sbPermessiGodutiRilSalari(r, voci));
    fnCalcolaDiCuiRateiAnnoPrecedente(busta, r.ditta, r.anagrafica, r.sbuste, 'P');
    aggiungi(60, sbRiposiCompensativiValorizzatiRilSalari(r, voci));
    aggiungi(47, sbQuotaTFRAnnoRilSalari(r));
    aggiungi(71, sbImportoCausaliINAILGRilSalari(r, voci));
    // Element 46 is not calculated here: it is the amount found in the old slots before they were
    // cleared.
    aggiungi(46, elemento46);
    // Elements 48 and 49 are taken only while fewer than 22 are listed. With 21 listed, a non-zero
    // 48 makes 22 and shuts out 49, while a zero 48 adds nothing and 49 is still considered.
    if (elenco.size() < 22) aggiungi(48, sbImportoBaseNuovoConguaglioRilSalari(r, voci));
    if (elenco.size() < 22) aggiungi(49, sbImportoEntiBilateraliRilSalari(r));
    // Comes last because it reads the a2 amounts of the elements listed so far and appends their
    // contributions to the same list.
    if (!sbRilSalariContributiElementi(r, voci, rid, elenco)) *ok = false;
    return elenco;
}

// Appends one contribution element for each pay element that bears contributions. `s` is the sum
// of those pay elements and `c` the part of it to be charged on the additional-rate base, taken
// from the excess fields of the payslip and of sbuste.
bool sbRilSalariContributiElementi(const RecordRilievo& r, const VociRilievo& voci,
                                   const RiduzioniContributiveBusta& rid,
                                   std::vector<ElementoRilSalari>& elenco) {
    const char* busta = r.busta;
    Dec s;
    for (const ElementoRilSalari& e : elenco)
        if (fnCodiceContributiElementoRilSalari(e.codice) != 0) s += e.a2;
    Dec c = pds::dec(busta, bu::BU_ECCEDENZA_MASSIMALE_VOCI) +
            pds::dec(busta, bu::BU_ECCEDENZA_MASSIMALE);
    if (r.sbuste != nullptr)
        c += pds::dec(r.sbuste, pds::sbuste::SB_ECCEDENZA_2) +
             pds::dec(r.sbuste, pds::sbuste::SB_ECCEDENZA_3);
    // The loop appends to the list it walks, so the count is fixed beforehand and the new
    // contribution elements are not visited.
    const std::size_t elencati = elenco.size();
    Dec progressivo;
    for (std::size_t j = 0; j < elencati; ++j) {
        // A copy, not a reference: push_back below may move the list's storage, and e.a2 is still
        // needed after it.
        const ElementoRilSalari e = elenco[j];
        const int tipo = fnCodiceContributiElementoRilSalari(e.codice);
        if (tipo == 0 || e.a2.zero()) continue;
        // The element's amount split between the ordinary base and the additional-rate base,
        // which the elements take in list order until it is used up.
        Dec ordinario, aggiuntivo;
        // With c = 300 and elements of 200, 250 and 50, s is 500. The first is wholly additional;
        // the second brings the running sum to 450, so 150 is ordinary and 100 additional; the
        // third is wholly ordinary. If s does not exceed c everything is additional, and if c is
        // zero and s is above it everything is ordinary.
        if (s <= c) {
            aggiuntivo = e.a2;
        } else if (!c.zero()) {
            const Dec prima = progressivo;
            progressivo += e.a2;
            if (progressivo <= c) {
                aggiuntivo = e.a2;
            } else if (prima < c) {
                ordinario = progressivo - c;
                aggiuntivo = e.a2 - ordinario;
            } else {
                ordinario = e.a2;
            }
        } else {
            ordinario = e.a2;
        }
        bool ok = true;
        const Dec contributi =
            sbContributiElementoRilSalari(r, voci, rid, ordinario, &aggiuntivo, tipo, nullptr, &ok);
        if (!ok) return false;
        // No contributions means no slot, and the previous year's residue is not worked out for
        // this element either.
        if (contributi.zero()) continue;
        // A full list ends the loop without being an error: the function still returns true.
        if (elenco.size() >= static_cast<std::size_t>(MAX_ELEMENTI_RILSALARI)) break;
        // The contributions go into a1 and the two bases into a3 and a4.
        // sbCalcolaSingoloFormContributiINPS_RilSalari later reads the bases back from the slot to
        // repeat the calculation.
        elenco.push_back({tipo, contributi, Dec{}, ordinario, aggiuntivo});
        if (!sbContributiResiduiAnnoPrecedenteRilSalari(r, voci, rid, e.a2, ordinario, aggiuntivo,
                                                        tipo))
            return false;
    }
    return true;
}

// Redoes the whole first stage in rbuste. It returns -1 when a contribution calculation fails, and
// by then the old slots and total are already cleared.
int sbRilSalariElementiBusta(const RecordRilievo& r, const VociRilievo& voci, Dec* base) {
    char* rbuste = r.rbuste;
    Dec elemento46;
    // Each slot is read before it is emptied, since element 46 is an input kept nowhere else in
    // this stage. Clearing all of them first would lose it.
    for (int i = 0; i < MAX_ELEMENTI_RILSALARI; ++i) {
        const ElementoRilSalari e = leggiSlot(rbuste, i);
        if (e.codice == 46) elemento46 = e.a2;
        scriviSlot(rbuste, i, ElementoRilSalari{});
    }
    pds::setDec(rbuste, rb::RB_TOTALE_ELEMENTI, Dec{});
    // These fields are added to during the calculation. Without the reset a second run on the same
    // payslip would count their amounts twice.
    if (r.nuovoConguaglio != nullptr) pds::setDec(r.nuovoConguaglio, ab::AB_NC_QUIRCO, Dec{});
    if (r.sbuste != nullptr) {
        pds::setDec(r.sbuste, pds::sbuste::SB_RILIEVO_CAUSALI_CASSA_EDILE, Dec{});
        pds::setDec(r.sbuste, pds::sbuste::SB_RILIEVO_FISCALIZZAZIONE, Dec{});
    }
    *base = Dec{};
    Dec totale;
    bool ok = true;
    std::vector<ElementoRilSalari> elenco =
        sbRilSalariCalcolaElementi(r, voci, elemento46, &totale, base, &ok);
    if (!ok) return -1;
    if (elenco.empty()) return 0;
    std::stable_sort(elenco.begin(), elenco.end(), [](const auto& a, const auto& b) {
        return fnConfrontaElementiRilSalari(a, b) < 0;
    });
    // As the list is already sorted, elements beyond the slots would be those with the highest
    // codes.
    for (std::size_t j = 0;
         j < elenco.size() && j < static_cast<std::size_t>(MAX_ELEMENTI_RILSALARI); ++j)
        scriviSlot(rbuste, static_cast<int>(j), elenco[j]);
    if (!totale.zero()) pds::setDec(rbuste, rb::RB_TOTALE_ELEMENTI, totale);
    return 0;
}

// Redoes the accrual list: INAIL on the pay, then for each kind of accrual the amount, its
// contributions, its premium and its TFR share, and last the TFR accrual that gathers those
// shares. Entries stay in the order written, not in code order. It returns -1 if a contribution
// calculation fails.
int sbRilSalariRatei(const RecordRilievo& r, const VociRilievo& voci, Dec baseRetribuzione) {
    char* busta = r.busta;
    char* nc = r.nuovoConguaglio;
    Ratei ratei{r.rbuste, 0, Dec{}};
    for (int k = 0; k < SLOT_RATEI; ++k) {
        pds::setIntero(r.rbuste, rb::RB_CODICE_RATEO, 0, k);
        pds::setDec(r.rbuste, rb::RB_IMPORTO_RATEO, Dec{}, k);
        pds::setDec(r.rbuste, rb::RB_BASE_RATEO, Dec{}, k);
    }
    pds::setDec(r.rbuste, rb::RB_TOTALE_RATEI, Dec{});
    // The TFR shares are stored in these fields and summed from them at the end. They are cleared
    // first because a kind that is skipped or zero writes nothing, and its old share would
    // otherwise be summed again.
    const pds::Campo* quoteTfr[] = {&ab::AB_NC_TFR_RATEO_13, &ab::AB_NC_TFR_RATEO_14,
                                    &ab::AB_NC_TFR_RATEO_15, &ab::AB_NC_TFR_RATEO_16};
    if (nc != nullptr) {
        for (const pds::Campo* f : quoteTfr)
            pds::setDec(nc, *f, Dec{});
        for (int k = 0; k < 3; ++k)
            pds::setDec(nc, ab::AB_NC_TFR_RATEI_ASSENZE, Dec{}, k);
    }
    if (r.sbuste != nullptr) pds::setDec(r.sbuste, pds::sbuste::SB_RILIEVO_TFR_RATEO_62, Dec{});
    RiduzioniContributiveBusta rid;
    caricaRiduzioni(r, rid);

    // INAIL on the pay.
    const char sotto = pds::lettera(busta, bu::BU_SOTTOGENERE);
    // For genre A with sub-genre D, Q, S or T there is no premium on the pay. The premiums on the
    // accruals below are not affected by this test.
    if (!(pds::lettera(busta, bu::BU_GENERE) == 'A' &&
          (sotto == 'D' || sotto == 'Q' || sotto == 'S' || sotto == 'T'))) {
        // The payslip's own INAIL base replaces the first stage's base for an employee with a
        // fixed amount. That can be asked only with a context, so without one the first stage's
        // base is used.
        Dec base = (r.ctx != nullptr && fnDipendenteConImportoFisso(r.ctx) == 1)
                       ? pds::dec(busta, bu::BU_IMPONIBILE_INAIL)
                       : baseRetribuzione;
        base = nonNegativo(base - sbImportoCausaliEsclusePremioINAILRilSalari(voci));
        if (!base.zero()) {
            const Dec premio =
                sbPremioINAILRilSalari(r.anagrafica, busta, r.altriDati, nc, base, r.ditta);
            if (!premio.zero()) ratei.scrivi(23, premio, base);
        }
    }

    // One kind of accrual: the codes of its amount, contributions and premium, the function that
    // computes it, and the field and repetition that receive its TFR share. A null `quotaTfr`
    // means no share is kept; `assenze` marks the kinds that some employees do not accrue.
    struct Gruppo {
        int rateo, contributi, inail;
        Dec (*calcola)(const RecordRilievo&, const VociRilievo&);
        const pds::Campo* quotaTfr;
        int ripetizioneTfr;
        bool assenze;
    };
    const bool importoMensilita =
        pds::lettera(r.anagrafica, pds::dip::DIP_MENSILITA_IMPORTO) == 'S';
    // The unary plus turns each lambda into a plain function pointer, which gives both branches of
    // the conditional the same type. That works only while the lambdas capture nothing. The order
    // of the rows is also the order of the entries in the list.
    const Gruppo gruppi[] = {
        {24, 25, 26,
         importoMensilita
             ? +[](const RecordRilievo& x,
                   const VociRilievo& v) { return sbRateoCausaleRilSalari(x, v, "ACC13"); }
             : +[](const RecordRilievo& x,
                   const VociRilievo&) { return sbRateoTredicesimaRilSalari(x); },
         &ab::AB_NC_TFR_RATEO_13, 0, false},
        {66, 67, 68,
         [](const RecordRilievo& x, const VociRilievo&) {
             return sbRateoAltraMensilitaRilSalari(x);
         },
         nullptr, 0, false},
        {27, 28, 29,
         importoMensilita
             ? +[](const RecordRilievo& x,
                   const VociRilievo& v) { return sbRateoCausaleRilSalari(x, v, "ACC14"); }
             : +[](const RecordRilievo& x,
                   const VociRilievo&) { return sbRateoQuattordicesimaRilSalari(x); },
         &ab::AB_NC_TFR_RATEO_14, 0, false},
        {30, 31, 32,
         [](const RecordRilievo& x, const VociRilievo&) { return sbRateoQuindicesimaRilSalari(x); },
         &ab::AB_NC_TFR_RATEO_15, 0, false},
        {33, 34, 35,
         [](const RecordRilievo& x, const VociRilievo&) { return sbRateoSedicesimaRilSalari(x); },
         &ab::AB_NC_TFR_RATEO_16, 0, false},
        {36, 37, 38,
         [](const RecordRilievo& x, const VociRilievo&) { return sbRateoFerieRilSalari(x); },
         &ab::AB_NC_TFR_RATEI_ASSENZE, 0, true},
        {39, 40, 41,
         [](const RecordRilievo& x, const VociRilievo&) { return sbRateoExFestivitaRilSalari(x); },
         &ab::AB_NC_TFR_RATEI_ASSENZE, 1, true},
        {42, 43, 44,
         [](const RecordRilievo& x, const VociRilievo&) { return sbRateoPermessiRilSalari(x); },
         &ab::AB_NC_TFR_RATEI_ASSENZE, 2, true},
        {62, 63, 64,
         [](const RecordRilievo& x, const VociRilievo& v) { return sbRateoSTFIGRilSalari(x, v); },
         &pds::sbuste::SB_RILIEVO_TFR_RATEO_62, 0, false},
    };
    const char* anagrafica = r.anagrafica;
    // Either both of the first two flags or the third alone leaves out the holiday, former-holiday
    // and leave accruals, codes 36 to 44.
    const bool senzaAssenze = (pds::lettera(anagrafica, pds::dip::DIP_ORE_DICHIARATE) == 'S' &&
                               pds::lettera(anagrafica, pds::dip::DIP_MAGFPA) == 'S') ||
                              pds::lettera(anagrafica, pds::dip::DIP_1831) == 'S';
    for (const Gruppo& g : gruppi) {
        if (g.assenze && senzaAssenze) continue;
        const Dec rateo = g.calcola(r, voci);
        // A zero accrual skips its contributions, premium and TFR share as well.
        if (rateo.zero()) continue;
        ratei.scrivi(g.rateo, rateo, Dec{});
        bool ok = true;
        // The null pointer says there is no additional-rate base: the whole accrual is charged as
        // ordinary.
        const Dec contributi =
            sbContributiElementoRilSalari(r, voci, rid, rateo, nullptr, g.contributi, nullptr, &ok);
        if (!ok) return -1;
        // The accrual is stored as the base of the entry, so that the contributions can later be
        // recomputed from the list alone.
        if (!contributi.zero()) ratei.scrivi(g.contributi, contributi, rateo);
        const Dec premio =
            sbPremioINAILRilSalari(anagrafica, busta, r.altriDati, nc, rateo, r.ditta);
        if (!premio.zero()) ratei.scrivi(g.inail, premio, rateo);
        if (g.quotaTfr == nullptr) continue;
        const Dec quota = sbQuotaTFRRateoRilSalari(r, rateo);
        if (quota.zero()) continue;
        // The field's address tells which record it belongs to, as the one for code 62 lies in
        // sbuste and the others in nuovoConguaglio. A new row with another sbuste field would need
        // this test extended.
        char* record = g.quotaTfr == &pds::sbuste::SB_RILIEVO_TFR_RATEO_62 ? r.sbuste : nc;
        if (record != nullptr) pds::setDec(record, *g.quotaTfr, quota, g.ripetizioneTfr);
    }

    // Entry 45 is the TFR accrual plus the shares just stored. With 100 of its own, 8 on the
    // thirteenth month and 5 on holidays it is 113. Shares whose record is null are not stored, so
    // they are not added.
    Dec tfr = sbRateoTFRRilSalari(r);
    if (nc != nullptr) {
        for (const pds::Campo* f : quoteTfr)
            tfr += pds::dec(nc, *f);
        for (int k = 0; k < 3; ++k)
            tfr += pds::dec(nc, ab::AB_NC_TFR_RATEI_ASSENZE, k);
    }
    if (r.sbuste != nullptr) tfr += pds::dec(r.sbuste, pds::sbuste::SB_RILIEVO_TFR_RATEO_62);
    if (!tfr.zero()) ratei.scrivi(45, tfr, Dec{});
    if (!ratei.totale.zero()) pds::setDec(r.rbuste, rb::RB_TOTALE_RATEI, ratei.totale);
    return 0;
}

// Runs both stages on the buffers it is given. It returns -1 if either fails and 0 otherwise.
int fnAdeguaBustaPaga_RilSalari(char* anagrafica, int ditta, char* busta, char* altriDati,
                                char* nuovoConguaglio, char* rbuste, char* sbuste, int modo,
                                CalcoloBustaContext* ctx, char* busteCE) {
    // Declared at function level because `r` may point into it until the second stage has ended.
    // If the read fails, the company pointer stays null.
    std::vector<char> recordDitta;
    RecordRilievo r{ctx,    anagrafica, ditta,   busta, altriDati, nuovoConguaglio,
                    rbuste, sbuste,     busteCE, modo,  nullptr};
    if (ctx != nullptr) {
        r.recordDitta = ctx->recordDitta;
    } else {
        // A stored payslip's company record is read for the steps that ask the company.
        recordDitta.assign(2048, '\0');
        if (fnLeggiArchivioBaseAzienda(ditta, recordDitta.data(), "pag", "ditte", 0) == 0)
            r.recordDitta = recordDitta.data();
    }
    const VociRilievo voci = fnVociRilievoSalari(r);
    Dec base;
    if (sbRilSalariElementiBusta(r, voci, &base) != 0) return -1;
    // With this company option only the elements are redone; the accrual list in rbuste keeps what
    // it held.
    if (ctx != nullptr && fnOpzioneDittaDataDipendenteMese(ctx) == 1) return 0;
    return sbRilSalariRatei(r, voci, base);
}

// Repeats the contribution calculation of one stored slot to fill `modulo`. Phase 1 takes an
// accrual entry, phase 0 an element slot; another phase or an index out of range does nothing.
// With `importo`, flag 1 computes that part on its own and another flag computes what remains
// without it.
void sbCalcolaSingoloFormContributiINPS_RilSalari(CalcoloBustaContext* ctx, int fase, int indice,
                                                  char* anagrafica, char* busta, char* rbuste,
                                                  char* sbuste, char* altriDati,
                                                  char* nuovoConguaglio, char* modulo, int ditta,
                                                  const char* importo, int flag) {
    const RecordRilievo r{ctx,       anagrafica,
                          ditta,     busta,
                          altriDati, nuovoConguaglio,
                          rbuste,    sbuste,
                          nullptr,   ctx != nullptr ? 0 : 1,
                          nullptr};
    RiduzioniContributiveBusta rid;
    caricaRiduzioni(r, rid);
    int tipo = 0;
    Dec ordinario, aggiuntivo;
    bool conAggiuntivo = false;
    if (fase == 1) {
        if (indice < 0 || indice >= SLOT_RATEI) return;
        tipo = pds::intero(rbuste, rb::RB_CODICE_RATEO, indice);
        ordinario = pds::dec(rbuste, rb::RB_BASE_RATEO, indice);
    } else if (fase == 0) {
        if (indice < 0 || indice >= MAX_ELEMENTI_RILSALARI) return;
        const ElementoRilSalari e = leggiSlot(rbuste, indice);
        ordinario = e.a3;
        aggiuntivo = e.a4;
        conAggiuntivo = true;
        const bool conX = importo != nullptr;
        const Dec x = conX ? Dec::carica(importo, 7) : Dec{};
        if (flag == 1) {
            if (!conX) return;
            tipo = TIPO_PARTE_A_PARTE;
            if (!e.a4.zero()) {
                // The part takes from the additional base first, and d is what is left of the
                // element. With a3 = 100 and a4 = 50, x = 30 gives d = 120, so the part is 30
                // additional; x = 80 gives d = 70, so it is 30 ordinary and 50 additional. If x
                // exceeds the element, the stored split is kept.
                const Dec d = e.a3 + e.a4 - x;
                if (d < Dec{}) {
                } else if (d > e.a3) {
                    ordinario = Dec{};
                    aggiuntivo = x;
                } else {
                    ordinario = e.a3 - d;
                }
            } else {
                ordinario = x;
                aggiuntivo = Dec{};
            }
        } else {
            tipo = e.codice;
            if (conX && x > Dec{}) {
                if (!e.a4.zero()) {
                    // The counterpart of the split for flag 1. With the same 100 and 50, x = 30
                    // leaves 100 ordinary and 20 additional, and x = 80 leaves 70 ordinary and
                    // none additional, so part and remainder add up to the element. If x exceeds
                    // the element nothing remains.
                    const Dec d = e.a3 + e.a4 - x;
                    if (d < Dec{}) {
                        ordinario = aggiuntivo = Dec{};
                    } else if (d > e.a3) {
                        aggiuntivo = e.a4 - x;
                    } else {
                        ordinario = d;
                        aggiuntivo = Dec{};
                    }
                } else {
                    ordinario = e.a3 - x;
                }
            }
        }
    } else {
        return;
    }
    const VociRilievo voci = fnVociRilievoSalari(r);
    bool ok = true;
    // Called for what it does with `modulo`; the returned amount is not used.
    sbContributiElementoRilSalari(r, voci, rid, ordinario, conAggiuntivo ? &aggiuntivo : nullptr,
                                  tipo, modulo, &ok);
}

void sbAdeguaBustaPaga_TFRAnno_RilSalari(char* busta, char* altriDati, char* nuovoConguaglio,
                                         char* rbuste, char* sbuste, char* anagrafica, int ditta) {
    // 1-2. The 23rd slot is cleared; element 47 takes its own slot again, else the first free one.
    scriviSlot(rbuste, SLOT_PRIMA_FASE, ElementoRilSalari{});
    // Slots are filled from 0 without gaps, so the first code 0 marks the end, and -1 means none
    // is filled. Codes 1, 2, 47 give posto 2, reusing the slot of 47; codes 1, 2, 9 give posto 3.
    int ultimo = -1;
    while (ultimo + 1 < MAX_ELEMENTI_RILSALARI && leggiSlot(rbuste, ultimo + 1).codice != 0)
        ++ultimo;
    int posto = ultimo + 1;
    if (ultimo >= 0 && leggiSlot(rbuste, ultimo).codice == 47) posto = ultimo;
    if (posto < MAX_ELEMENTI_RILSALARI) {
        // 3.
        ElementoRilSalari e = leggiSlot(rbuste, posto);
        // The code is kept and the amounts are zeroed. If there is no TFR, a slot that held 47
        // keeps its code with zero amounts, and a free slot stays free.
        e.a1 = e.a2 = e.a3 = e.a4 = Dec{};
        RecordRilievo r;
        r.anagrafica = anagrafica;
        r.ditta = ditta;
        r.busta = busta;
        r.altriDati = altriDati;
        r.nuovoConguaglio = nuovoConguaglio;
        r.rbuste = rbuste;
        r.sbuste = sbuste;
        r.modo = 1;
        const Dec tfr = sbQuotaTFRAnnoRilSalari(r);
        if (!tfr.zero()) e = {47, Dec{}, tfr, Dec{}, Dec{}};
        scriviSlot(rbuste, posto, e);
    }
    // 4. The total of the first stage again.
    Dec totale;
    // Summed from the slots themselves, a2 only, so the contributions held in a1 stay out, as in
    // the first stage.
    for (int i = 0; i < MAX_ELEMENTI_RILSALARI; ++i)
        totale += leggiSlot(rbuste, i).a2;
    pds::setDec(rbuste, rb::RB_TOTALE_ELEMENTI, totale);
}

// Loads the survey records of a stored payslip into local buffers, redoes the survey on them and
// passes rbuste and sbuste back to the archive access. It returns 0 without doing anything if
// either of the first two records is not read, and 1 if either final access fails.
int fnAdeguaRilSalariFondoPensione(CalcoloBustaContext* ctx, char* anagrafica, char* busta,
                                   char* altriDati) {
    std::vector<char> nc(2048, '\0'), rbuste(2048, '\0'), sbuste(4096, '\0'), busteCE(4096, '\0');
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(), 1, 0) != 0) return 0;
    if (labor::files::fnLAVAccessoDatiArchivioRBusteW32(busta, rbuste.data(), 1, 0) != 0) return 0;
    const bool s = labor::files::fnLAVAccessoDatiArchivioSBusteW32(busta, sbuste.data(), 5, 0) == 0;
    const bool f =
        labor::files::fnLAVAccessoDatiArchivioBusteCE_W32(busta, busteCE.data(), 5, 0) == 0;
    if (s && f) {
        const int ditta = std::atoi(ctx->codiceDittaTesto);
        // The mode is 1 although a context is passed: the items come from the stored record, while
        // the company record and the option on accruals come from the context.
        fnAdeguaBustaPaga_RilSalari(anagrafica, ditta, busta, altriDati, nc.data(), rbuste.data(),
                                    sbuste.data(), 1, ctx, busteCE.data());
    }
    // Both accesses are made before either result is tested, so a failure of the first does not
    // prevent the second.
    const int rr = labor::files::fnLAVAccessoDatiArchivioRBusteW32(busta, rbuste.data(), 3, 0);
    const int rs = labor::files::fnLAVAccessoDatiArchivioSBusteW32(busta, sbuste.data(), 7, 0);
    return (rr != 0 || rs != 0) ? 1 : 0;
}

// Gives the rounded premium on `base`, or zero when the payslip has no INAIL position, when a
// needed record is not found, or when the employee or the position is excluded. Callers treat zero
// as no entry, so these cases are not told apart.
Dec sbPremioINAILRilSalari(const char* anagrafica, const char* busta, const char* altriDati,
                           const char* nuovoConguaglio, Dec base, int ditta) {
    const int tabella = pds::intero(busta, bu::BU_POSIZIONE_INAIL);
    if (tabella == 0) return Dec{};
    std::vector<char> inail;
    {
        isam::ArchivioAperto archivio("/usr/pag/base/inail", 'r', 'm');
        if (!archivio) return Dec{};
        // The record is read at the archive's own length, which the INAIL byte 445 lies within.
        inail.assign(static_cast<std::size_t>(
                         std::max(archivio.lunghezzaRecord(), pds::inail::tracciato.lunghezza)),
                     '\0');
        // The search key is written into the same buffer that receives the record, so these fields
        // must be set before the exact read.
        pds::setLettera(inail.data(), pds::inail::IN_TIPO, 'E');
        pds::setIntero(inail.data(), pds::inail::IN_DITTA, ditta);
        pds::setIntero(inail.data(), pds::inail::IN_TABELLA, tabella);
        pds::setIntero(inail.data(), pds::inail::IN_NUMERO, 0);
        if (archivio.leggiEsatto(inail) != 0) return Dec{};
    }
    std::vector<char> qualifica;
    if (!fnLeggiQualificaRilSalari(busta, nuovoConguaglio, qualifica)) return Dec{};
    if (altriDati == nullptr || pds::intero(altriDati, ab::AB_CODICE_INAIL) == 0 ||
        pds::lettera(anagrafica, pds::dip::DIP_ESCLUSO_INAIL_RILIEVO) == 'S' ||
        pds::lettera(inail.data(), pds::inail::IN_ESCLUSO_RILIEVO) == 'S')
        return Dec{};
    // The area serves both ways: it goes in marked with the letters IN and is read afterwards as a
    // seven-byte decimal, the premium.
    char area[7], importo[7];
    base.salva(importo, 7);
    area[0] = 'I';
    area[1] = 'N';
    labor::inail::fnCalcolaTotalePremioINAILSingolaBustaW32(
        pds::intero(altriDati, ab::AB_CODICE_INAIL), importo, busta, inail.data(), qualifica.data(),
        anagrafica, area, -1);
    return arrotonda(Dec::carica(area, 7), 0);
}

}  // namespace kal::payslip
