/*
 * Answers the yes-or-no and totalling questions that the exemption and incentive computations
 * share. An incentive total goes from a group number to a fixed code list and then through one
 * scan of the company's tele_rv, which filters the month's items by worker, progressive and code.
 * The remaining tests work on records the caller already holds; the qualification test reads
 * "tabqu" when it is given none. Nothing is kept between calls, and the scan adds to the caller's
 * amounts, so these must hold valid decimals beforehand.
 */
#include "filing_engine/employees/esoneri_gruppi.hpp"

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/employees/esoneri_tipi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace rv = pds::tele_rv;

// Codes are compared on exactly four bytes, so each entry must have four characters. Their order
// has no effect on the result.
constexpr const char* GRUPPO_PRINCIPALE[] = {
    "TRIE", "BIEN", "BIAG", "BSUD", "D367", "OCGI", "D394", "BASL", "GECO", "GAPP", "GALT", "NEET",
    "DION", "IONC", "NETC", "OMEZ", "DEMO", "MEZC", "IOMC", "NE19", "NEDE", "NEGE", "NEC9", "IOSS",
    "ISOD", "RDCP", "RDCD", "DOVI", "BADR", "IOLA", "ILAV", "IOLC", "ILAC", "IREC", "IRST", "ACAS"};
constexpr const char* GRUPPO_DISABILI[] = {"DI79", "DI67", "DI45"};
constexpr const char* GRUPPO_GECO[] = {"GECO"};
constexpr const char* GRUPPO_ACAS[] = {"ACAS"};
// A code added to the main list has to be added here as well, unless it is to be left out of group
// 4.
constexpr const char* GRUPPO_PRINCIPALE_RIDOTTO[] = {
    "TRIE", "BIEN", "BIAG", "BSUD", "D367", "OCGI", "D394", "BASL", "GAPP", "GALT", "NEET", "DION",
    "IONC", "NETC", "OMEZ", "DEMO", "MEZC", "IOMC", "NE19", "NEDE", "NEGE", "NEC9", "IOSS", "ISOD",
    "RDCP", "RDCD", "DOVI", "BADR", "IOLA", "ILAV", "IOLC", "ILAC", "IREC", "IRST"};
constexpr const char* GRUPPO_GECO_GAPP_GALT[] = {"GECO", "GAPP", "GALT"};

// The 36 main codes less "GECO" and "ACAS" leave 34. The check compares counts, not the codes
// themselves, and its numbers must change with the lists.
static_assert(std::size(GRUPPO_PRINCIPALE) == 36 && std::size(GRUPPO_PRINCIPALE_RIDOTTO) == 34);

bool importoPresente(const char* record, int offset) {
    return !core::Dec::carica(record + offset, 7).zero();
}

// Event group `gruppo` (1 to 12) of a worker record: its five amounts and its further amount.
bool gruppoConImporti(const char* record, int gruppo) {
    // Amounts are tested singly and never summed, so 5 and -5 in the same group still count as
    // present.
    for (int offset : {fnOffsetImportoEvento1(gruppo), fnOffsetImportoEvento2(gruppo),
                       fnOffsetImportoEvento3(gruppo), fnOffsetImportoEvento4(gruppo),
                       fnOffsetImportoEvento5(gruppo), fnOffsetImportoEvento6(gruppo)})
        if (importoPresente(record, offset)) return true;
    return false;
}

// The month's own figures: quota, available, applied, excess, carry and the further amount.
bool meseProprioConImporti(const char* record) {
    namespace tr = pds::tele_r;
    for (const pds::Campo* c :
         {&tr::TR_QUOTA_ESONERO, &tr::TR_DISPONIBILE_ESONERO, &tr::TR_APPLICATO_ESONERO,
          &tr::TR_ECCEDENZA_ESONERO, &tr::TR_RIPORTO_ESONERO, &tr::TR_DESTINAZIONE_ESONERO})
        if (!pds::dec(record, *c).zero()) return true;
    return false;
}

// The output is read back at each addition, so one buffer passed as both outputs collects both
// amounts: starting from 0, an item of 10 and 5 leaves 15. A null output is skipped.
void aggiungi(char* importo, const char* voce) {
    if (importo == nullptr) return;
    (core::Dec::carica(importo, 7) + core::Dec::carica(voce, 7)).salva(importo, 7);
}

// Qualification record (tabqu).
constexpr int LUNGHEZZA_QUALIFICA = 2048;
constexpr int LAYOUT_QUALIFICA = 50;

}  // namespace

// The lists have static storage, so the returned span stays valid for as long as the program runs.
ListaCodici fnListaGruppoIncentivi(int gruppo) {
    switch (gruppo) {
        case 0:
            return GRUPPO_PRINCIPALE;
        case 1:
            return GRUPPO_DISABILI;
        case 2:
            return GRUPPO_GECO;
        case 3:
            return GRUPPO_ACAS;
        case 4:
            return GRUPPO_PRINCIPALE_RIDOTTO;
        case 5:
            return GRUPPO_GECO_GAPP_GALT;
        default:
            return {};
    }
}

// `codice` may point straight into a record: four bytes are compared and no terminator is needed.
// An empty list answers 0.
int fnCodiceInLista(const char* codice, ListaCodici lista) {
    if (codice == nullptr) return 0;
    for (const char* c : lista)
        if (std::memcmp(codice, c, 4) == 0) return 1;
    return 0;
}

int fnTotaleVociCodiceTeleRV(int azienda, int anno, int mese, const char* lavoratore,
                             int progressivo, char* importo1, char* importo2, ListaCodici lista) {
    const std::string percorso = percorsoArchivioLav(azienda, "tele_rv");
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return 0;
    }
    // The record must reach the end of the second amount; with a shorter one the reads below would
    // run past the buffer.
    if (lavoratore == nullptr || archivio.lunghezzaRecord() < rv::RV_IMPORTO_V_2.fine()) return 0;
    std::vector<char> voce(static_cast<std::size_t>(archivio.lunghezzaRecord()), ' ');
    std::memcpy(pds::posto(voce.data(), rv::RV_TIPO), "VC", 2);
    pds::setIntero(voce.data(), rv::RV_ANNO, anno);
    pds::setIntero(voce.data(), rv::RV_MESE, mese);
    // With the progressives at zero and the worker left blank, the scan starts from the beginning
    // of the month's items instead of at one worker.
    pds::setIntero(voce.data(), rv::RV_PROGRESSIVO, 0);
    pds::setIntero(voce.data(), rv::RV_PROGRESSIVO_2, 0);
    pds::setIntero(voce.data(), rv::RV_PROGRESSIVO_3, 0);
    int trovate = 0;
    for (int rc = archivio.leggiDaChiave(voce); rc == 0; rc = archivio.leggiSuccessivo(voce)) {
        const char* v = voce.data();
        // Leaving the type, year or month ends the scan, which relies on the key keeping a month's
        // items together. The worker, progressive and code tests below only skip the item, because
        // wanted items may still follow.
        if (std::memcmp(pds::posto(v, rv::RV_TIPO), "VC", 2) != 0 ||
            pds::intero(v, rv::RV_ANNO) != anno || pds::intero(v, rv::RV_MESE) != mese)
            break;
        if (std::memcmp(pds::posto(v, rv::RV_LAVORATORE), lavoratore,
                        rv::RV_LAVORATORE.lunghezza) != 0)
            continue;
        // Zero is a real progressive to match; only a negative value takes them all.
        if (progressivo >= 0 && pds::intero(v, rv::RV_PROGRESSIVO) != progressivo) continue;
        if (fnCodiceInLista(pds::posto(v, rv::RV_CODICE_V), lista) == 0) continue;
        aggiungi(importo1, pds::posto(v, rv::RV_IMPORTO_V));
        aggiungi(importo2, pds::posto(v, rv::RV_IMPORTO_V_2));
        // Finding an item is what counts, not its amounts: an item with two zero amounts still
        // answers 1.
        trovate = 1;
    }
    return trovate;
}

int fnCercaCodiceIncentivoGruppo(int azienda, int anno, int mese, const char* lavoratore,
                                 int progressivo, char* importo1, char* importo2, int gruppo) {
    // For a group out of range neither output is touched.
    if (gruppo < 0 || gruppo > 5) return gruppo;
    return fnTotaleVociCodiceTeleRV(azienda, anno, mese, lavoratore, progressivo, importo1,
                                    importo2, fnListaGruppoIncentivi(gruppo));
}

int fnTotaleIncentiviGruppoPrincipale(int azienda, int anno, int mese, const char* lavoratore,
                                      int progressivo, char* importo1, char* importo2) {
    // The scan only adds, so clearing comes first. It also leaves zeros in the outputs when the
    // archive cannot be opened or no item matches.
    if (importo1 != nullptr) core::Dec().salva(importo1, 7);
    if (importo2 != nullptr) core::Dec().salva(importo2, 7);
    return fnCercaCodiceIncentivoGruppo(azienda, anno, mese, lavoratore, progressivo, importo1,
                                        importo2, 0);
}

int fnTipoEsoneroDipendente(const char* datiSupplementari) {
    if (datiSupplementari == nullptr) return 0;
    return fnTipoEsoneroAssunzione(datiSupplementari,
                                   pds::intero(datiSupplementari, pds::dipa::DA_TIPO_ESONERO));
}

int fnHaImportiEventi(const char* recordLavoratore, int maschera, int meseProprio) {
    if (recordLavoratore == nullptr) return 0;
    // Every group whose bit is set is tried until one has amounts: mask 5 (binary 101) tests
    // groups 1 and 3. Bits above the twelfth are ignored, and mask 0 leaves just the month's own
    // figures to `meseProprio`.
    for (int k = 0; k < 12; ++k)
        if ((maschera & (1 << k)) != 0 && gruppoConImporti(recordLavoratore, k + 1)) return 1;
    if (meseProprio != 0 && meseProprioConImporti(recordLavoratore)) return 1;
    return 0;
}

int fnEsoneroBiennaleTriennale_CodQualAgricoltura(int codice, const char* qualifica,
                                                  char letteraTipo) {
    char record[LUNGHEZZA_QUALIFICA];
    // The test works on a local copy because the letter below may overwrite the category; the
    // caller's record stays as it was. A given record wins over `codice`, which is then not looked
    // at.
    if (qualifica != nullptr) {
        std::memcpy(record, qualifica, sizeof record);
    } else {
        if (codice <= 0) return 0;
        std::memset(record, 0, sizeof record);
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, LAYOUT_QUALIFICA, "/usr/pag/base/tabqu",
                                                record, 0) <= 0)
            return 0;
    }
    // Only the first character is replaced, the second still comes from the record: letter '3'
    // over "2 " gives "3 " and passes, while over "2A" it gives "3A" and fails.
    if (letteraTipo != ' ' && letteraTipo != '\0')
        pds::posto(record, pds::tabqu::TQ_TIPO_QUALIFICA)[0] = letteraTipo;
    if (pds::intero(record, pds::tabqu::TQ_CLASSE_INPS) != 5) return 0;
    const char* c = pds::posto(record, pds::tabqu::TQ_TIPO_QUALIFICA);
    return c[1] == ' ' && (c[0] == '2' || c[0] == '3' || c[0] == '9') ? 1 : 0;
}

}  // namespace kal::filing
