/*
 * Adds up the debit and credit sides of a declaration from several sources, each switched on by
 * its argument. The two records passed in are added straight from lists of fields. Archive items
 * are described by Elenco lists, which somma hands over to be summed type by type. For a worker's
 * tele_rv and tele_s, sommaInUnGiro first tries to serve the debit and credit lists in one walk,
 * and riporta then adds the results. When it returns false, somma takes the same lists instead, so
 * an amount enters by one route only.
 */
#include "filing_engine/reconciliation/totali_quadratura.hpp"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/posting/esposizione_anf.hpp"
#include "filing_engine/posting/totali_sezione.hpp"
#include "filing_engine/reconciliation/totali_info_aggiuntive.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cig.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace tr = pds::tele_r;
namespace tp = pds::tele_p;
namespace da = pds::tele_da;
namespace cg = pds::tele_cig;
namespace rv = pds::tele_rv;
namespace ts = pds::tele_s;

// The worker's amounts of the pay record and of the section record added to the totals.
constexpr const pds::Campo* TR_ASSEGNI_FAMILIARI = &tr::TR_IMPORTO_131;
constexpr const pds::Campo* teleRDare[] = {
    &tr::TR_CONTRIBUTO,  &tr::TR_IMPORTO_144, &tr::TR_IMPORTO_103, &tr::TR_IMPORTO_104,
    &tr::TR_IMPORTO_106, &tr::TR_IMPORTO_130, &tr::TR_IMPORTO_142};
// The family allowances are listed through the same pointer that fnCalcolaTotaliQuadratura
// compares with in order to leave them out. The comparison is by address, so another descriptor of
// the same field would not be recognised.
constexpr const pds::Campo* teleRAvere[] = {
    &tr::TR_IMPORTO_105, &tr::TR_IMPORTO_MALATTIA, &tr::TR_IMPORTO_136, &tr::TR_IMPORTO_110,
    &tr::TR_IMPORTO_135, &tr::TR_IMPORTO_111,      &tr::TR_IMPORTO_112, TR_ASSEGNI_FAMILIARI,
    &tr::TR_IMPORTO_132, &tr::TR_IMPORTO_133,      &tr::TR_IMPORTO_122, &tr::TR_IMPORTO_137,
    &tr::TR_IMPORTO_138};
// A field and its occurrence.
struct Importo {
    const pds::Campo* campo;
    // Counted from 0, so a field that occurs once needs no value here.
    int ripetizione = 0;
};
// A repeated field has one entry for each occurrence to add: four of TP_IMPORTI_125 (0 to 3) and
// six of TP_IMPORTO_143 (0 to 5). An occurrence without an entry is not summed.
constexpr Importo telePDare[] = {{&tp::TP_CONTRIBUTO},      {&tp::TP_CONTRIBUTO_2},
                                 {&tp::TP_IMPORTO_146},     {&tp::TP_CONTRIBUTO_3},
                                 {&tp::TP_IMPORTO_148},     {&tp::TP_CONTRIBUTO_4},
                                 {&tp::TP_IMPORTO_102},     {&tp::TP_COMPENSAZIONE_1},
                                 {&tp::TP_COMPENSAZIONE_2}, {&tp::TP_IMPORTI_125, 0},
                                 {&tp::TP_IMPORTI_125, 1},  {&tp::TP_IMPORTI_125, 2},
                                 {&tp::TP_IMPORTI_125, 3},  {&tp::TP_IMPORTO_143, 0},
                                 {&tp::TP_IMPORTO_143, 1},  {&tp::TP_IMPORTO_143, 2},
                                 {&tp::TP_IMPORTO_143, 3},  {&tp::TP_IMPORTO_143, 4},
                                 {&tp::TP_IMPORTO_143, 5},  {&tp::TP_968}};

// One list of record types of an archive summed into one total.
struct Elenco {
    const char* archivio;
    // A blank second letter is supplied by the letter passed to the summation: "A " with 'C'
    // selects the AC records. When that letter is ' ', both characters given here count.
    std::vector<std::pair<const char*, const pds::Campo*>> voci;  // type (2 letters) and amount
    bool avere;
    // Not the same thing as the side: the tele_cig debit list has 1. It is passed on to
    // fnTotaleVociArchivioSezione, while the single walk uses it only for the A records of
    // tele_rv.
    int modoVoci;
};

void aggiungi(char* totale, const char* campo) {
    (Dec::carica(totale, 7) + Dec::carica(campo, 7)).salva(totale, 7);
}

// Turns a list into the parallel arguments of fnTotaleVociArchivioSezione and returns its result.
// Types and offsets are filled in the same loop, because the n-th type must go with the n-th
// offset.
int somma(const Elenco& e, int azienda, char lettera, int anno, int mese, const char* posizione,
          const char* lavoratore, int progressivo, int secondo, char* dare, char* avere,
          int solaLettura) {
    std::string tipi;
    std::vector<int32_t> offset;
    for (const auto& [tipo, importo] : e.voci) {
        // Three characters for each type: AD and BV give "AD BV ", while "A " gives an A and two
        // blanks.
        tipi += std::string(tipo, 2) + ' ';
        offset.push_back(importo->offset);
    }
    return fnTotaleVociArchivioSezione(e.archivio, static_cast<int>(e.voci.size()), tipi.c_str(),
                                       offset.data(), azienda, lettera, anno, mese, posizione,
                                       lavoratore, progressivo, secondo, e.avere ? avere : dare,
                                       e.modoVoci, solaLettura);
}

// The worker's lists of one archive summed in one walk of its key by period, position and worker
// (key 1 of tele_rv and tele_s), each list into its own total: the same records as a walk of the
// type key per record type (from the first and second integer given, or 0, and the third 0;
// those integers when not -1), the same amounts. False, with nothing summed, when the archive
// or that key cannot be used: the caller then walks type by type, as it would without this.
bool sommaInUnGiro(std::initializer_list<const Elenco*> elenchi, int azienda, char lettera,
                   int anno, int mese, const char* posizione, const char* lavoratore,
                   int primo, int secondo, Dec* somme) {
    constexpr int CHIAVE_LAVORATORE = 1;
    // The key includes the worker, so company items, which have none, cannot be walked this way.
    if (lavoratore == nullptr || elenchi.size() == 0) return false;
    // The name is taken from the first list alone, so all the lists of one call must belong to the
    // same archive.
    const std::string_view nome((*elenchi.begin())->archivio);
    const CampiArchivio c = campiArchivio(nome);
    // A negative offset counts as a field the archive does not have; the key and the checks below
    // need every one of these.
    if (c.tipo < 0 || c.anno < 0 || c.mese < 0 || c.posizione < 0 || c.lavoratore < 0 ||
        c.interi[0] < 0 || c.interi[1] < 0 || c.interi[2] < 0)
        return false;
    isam::ArchivioAperto a(percorsoArchivioLav(azienda, nome), 'r', 'm');
    if (!a || a.selezionaChiave(CHIAVE_LAVORATORE) != 0) return false;
    std::vector<char> buffer;
    if (!preparaBufferArchivio(nome, a.lunghezzaRecord(), buffer)) return false;
    char* r = buffer.data();
    // The period, position and worker are written where the archive keeps them, so the buffer
    // serves first as the key and then as the record read. posizione must supply 10 characters and
    // lavoratore 16.
    core::salvaInt16(r + c.anno, static_cast<int16_t>(anno));
    core::salvaInt16(r + c.mese, static_cast<int16_t>(mese));
    std::memcpy(r + c.posizione, posizione, 10);
    std::memcpy(r + c.lavoratore, lavoratore, 16);
    // A free integer (-1) starts from 0, the lowest value the walk looks for; a given one starts
    // the walk at its own records.
    core::salvaInt16(r + c.interi[0], static_cast<int16_t>(primo < 0 ? 0 : primo));
    core::salvaInt16(r + c.interi[1], static_cast<int16_t>(secondo < 0 ? 0 : secondo));
    core::salvaInt16(r + c.interi[2], 0);
    const bool teleRV = nome == "tele_rv";
    const std::span<char> registrato(r, static_cast<std::size_t>(a.lunghezzaRecord()));
    for (int rc = a.leggiDaChiave(registrato); rc == 0; rc = a.leggiSuccessivo(registrato)) {
        if (core::caricaInt16(r + c.anno) != anno || core::caricaInt16(r + c.mese) != mese ||
            std::memcmp(r + c.posizione, posizione, 10) != 0 ||
            std::memcmp(r + c.lavoratore, lavoratore, 16) != 0)
            break;
        // Past the first integer asked for, the worker's further records are all of others.
        if (primo != -1 && core::caricaInt16(r + c.interi[0]) != primo) break;
        // This skips and does not stop, because the second integer starts again under each first
        // one: with primo -1 and secondo 2, the record (1,3) is passed over and (2,2) is still to
        // come.
        if (secondo != -1 && core::caricaInt16(r + c.interi[1]) != secondo) continue;
        const char* tipo = r + c.tipo;
        // With a fixed letter the second character of the type is settled here once, and the loop
        // below compares only the first.
        if (lettera != ' ' && tipo[1] != lettera) continue;
        // Index of the list in the order the caller gave them, which is also the index of its sum
        // in somme.
        int n = 0;
        for (const Elenco* e : elenchi) {
            // The search does not stop at the first match: a type may be listed twice with
            // different amounts, as V is in the tele_rv credit list, and then one record adds
            // both.
            for (const auto& [voce, importo] : e->voci) {
                if (tipo[0] != voce[0] || (lettera == ' ' && tipo[1] != voce[1])) continue;
                // The A type is in both tele_rv lists with the same amount field. The denomination
                // and the list's modoVoci decide whether this list takes the record.
                if (teleRV && tipo[0] == 'A' &&
                    !voceTeleRVAmmessa(pds::posto(r, rv::RV_DENOMINAZIONE), e->modoVoci))
                    continue;
                // Sums are added to what somme already holds, so the caller must pass zeros. The
                // declaration's totals are not touched during the walk.
                somme[n] += Dec::carica(r + importo->offset, 7);
            }
            ++n;
        }
    }
    return true;
}

// Adds a list's sum to its total, as the walk by type stores it.
void riporta(const Elenco& e, const Dec& somma, char* dare, char* avere) {
    char* totale = e.avere ? avere : dare;
    (Dec::carica(totale, 7) + somma).salva(totale, 7);
}

bool nuovaEsposizione(int anno, int mese) {
    return fnNuovaEsposizioneANF_DaLuglio2020(anno, mese, nullptr) == 1;
}

}  // namespace

// The order of the steps matters for the result, since each worker source may overwrite esito; the
// amounts themselves are sums and do not depend on it.
int fnCalcolaTotaliQuadratura(int azienda, int anno, int mese, const char* posizione,
                              const char* lavoratore, int progressivo, int secondo,
                              const char* recordTeleR, const char* recordTeleP, int vociAzienda,
                              int vociLavoratore, char* dare, char* avere, int solaLettura) {
    // Asked for the period of the call and used for the worker's archive items. The pay-data
    // record is judged separately below, by the year and month written in it.
    const bool dal2020 = (vociAzienda != 0 || vociLavoratore != 0) && nuovaEsposizione(anno, mese);
    if (recordTeleR != nullptr) {
        for (const pds::Campo* c : teleRDare)
            aggiungi(dare, pds::posto(recordTeleR, *c));
        // The family allowances are declared elsewhere from July 2020.
        const bool assegni = !nuovaEsposizione(pds::intero(recordTeleR, tr::TR_ANNO),
                                               pds::intero(recordTeleR, tr::TR_MESE));
        // For a record of June 2020 all the fields are added; for one of July 2020 TR_IMPORTO_131
        // is passed over and the others are still added.
        for (const pds::Campo* c : teleRAvere)
            if (c != TR_ASSEGNI_FAMILIARI || assegni) aggiungi(avere, pds::posto(recordTeleR, *c));
    }
    if (recordTeleP != nullptr)
        for (const Importo& i : telePDare)
            aggiungi(dare, pds::posto(recordTeleP, *i.campo, i.ripetizione));
    if (vociAzienda != 0) {
        // CA is in both tele_da lists because one record holds a debit amount and a credit amount
        // in different fields. The letter is ' ' for these lists, so each type is written with
        // both characters.
        const Elenco elenchiAzienda[] = {
            {"tele_da",
             {{"AD", &da::DA_IMPORTO_AD},
              {"BV", &da::DA_IMPORTO_BV},
              {"QV", &da::DA_IMPORTO_QV},
              {"VT", &da::DA_IMPORTO_VT},
              {"CA", &da::DA_IMPORTO_CA}},
             false,
             0},
            {"tele_cig", {{"AD", &cg::CIG_IMPORTO_AD}}, false, 1},
            {"tele_da",
             {{"AC", &da::DA_IMPORTO_AC},
              {"BR", &da::DA_IMPORTO_BR},
              {"RS", &da::DA_IMPORTO_RS},
              {"RT", &da::DA_IMPORTO_RT},
              {"CA", &da::DA_IMPORTO_CA_CREDITO},
              {"CC", &da::TDACIGIMP}},
             true,
             1},
            {"tele_cig", {{"AC", &cg::CIG_IMPORTO_AC}}, true, 1},
        };
        // No worker and -1 for both integers, so the items are selected by period and position
        // alone.
        for (const Elenco& e : elenchiAzienda)
            somma(e, azienda, ' ', anno, mese, posizione, nullptr, -1, -1, dare, avere,
                  solaLettura);
    }
    if (vociLavoratore == 0) return 0;
    // Each type has a blank second letter, completed by the 'C' passed below: "D " selects the DC
    // records.
    Elenco rvDare{"tele_rv",
                  {{"A ", &rv::RV_285},
                   {"D ", &rv::RV_IMPORTO_D},
                   {"F ", &rv::RV_IMPORTO_F},
                   {"H ", &rv::RV_IMPORTO_H},
                   {"P ", &rv::RV_IMPORTO_P},
                   {"S ", &rv::RV_IMPORTO_S},
                   {"L ", &rv::RV_IMPORTO_L},
                   {"N ", &rv::RV_IMPORTO_N}},
                  false,
                  0};
    // V is listed twice so that both amounts of a VC record are added, for example 10 and 4 for a
    // credit of 14.
    Elenco rvAvere{"tele_rv",
                   {{"A ", &rv::RV_285},
                    {"E ", &rv::RV_IMPORTO_E},
                    {"G ", &rv::RV_IMPORTO_G},
                    {"I ", &rv::RV_IMPORTO_I},
                    {"Q ", &rv::RV_IMPORTO_Q},
                    {"T ", &rv::RV_IMPORTO_T},
                    {"O ", &rv::RV_IMPORTO_O},
                    {"V ", &rv::RV_IMPORTO_V},
                    {"V ", &rv::RV_IMPORTO_V_2}},
                   true,
                   1};
    // Under the new rules the HC and IC records leave the lists, and fnTotaliInfoAggiuntiveTeleRV
    // adds the KC records further down. K is in neither list, so those amounts are not counted
    // twice.
    if (dal2020) {
        std::erase_if(rvDare.voci, [](const auto& v) { return v.first[0] == 'H'; });
        std::erase_if(rvAvere.voci, [](const auto& v) { return v.first[0] == 'I'; });
    }
    int esito = 0;
    // A worker's items lie together under the archive's worker key: one walk gives every list.
    Dec somme[2];
    // The order of the two lists fixes the meaning of the sums: somme[0] is the debit and somme[1]
    // the credit.
    if (sommaInUnGiro({&rvDare, &rvAvere}, azienda, 'C', anno, mese, posizione, lavoratore,
                      progressivo, secondo, somme)) {
        riporta(rvDare, somme[0], dare, avere);
        riporta(rvAvere, somme[1], dare, avere);
    } else {
        // Taken only when the single walk returned false, which leaves the sums and totals
        // untouched, so nothing is added twice.
        for (const Elenco* e : {&rvDare, &rvAvere})
            esito = somma(*e, azienda, 'C', anno, mese, posizione, lavoratore, progressivo,
                          secondo, dare, avere, solaLettura);
    }
    // This reads tele_rv again for the KC records, with its own walk and its own filter on the
    // codes.
    if (dal2020)
        esito = fnTotaliInfoAggiuntiveTeleRV(azienda, anno, mese, posizione, lavoratore,
                                             progressivo, secondo, dare, avere);
    // The lists differ in type as well as side: FC records go to the debit and GC records to the
    // credit.
    const Elenco sezioni[] = {{"tele_s", {{"F ", &ts::TS_IMPORTO_F}}, false, 0},
                              {"tele_s", {{"G ", &ts::TS_IMPORTO_G}}, true, 1}};
    // The array still holds the tele_rv sums, which have already been added to the totals; without
    // the reset they would be added again with tele_s.
    somme[0] = somme[1] = Dec();
    if (sommaInUnGiro({&sezioni[0], &sezioni[1]}, azienda, 'C', anno, mese, posizione, lavoratore,
                      progressivo, secondo, somme)) {
        riporta(sezioni[0], somme[0], dare, avere);
        riporta(sezioni[1], somme[1], dare, avere);
        // The value returned is that of the last source summed, so a completed walk of tele_s sets
        // 0 just as the walk by type would set its own result.
        esito = 0;
    } else {
        for (const Elenco& e : sezioni)
            esito = somma(e, azienda, 'C', anno, mese, posizione, lavoratore, progressivo,
                          secondo, dare, avere, solaLettura);
    }
    return esito;
}

}  // namespace kal::filing
