/*
 * Adds one item to a worker's monthly record: the record is read by key or started empty, changed
 * in memory and written back once. The item's table record and, for pay variations, its text
 * choose the debit or credit side; the totals are updated first, then a slot of that side. The two
 * sides differ only in the field descriptors used, so one loop serves both.
 */
#include "filing_engine/posting/aggiorna_tele_ril.hpp"

#include <cstdio>
#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/report.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace ril = pds::tele_ril;

constexpr int SLOT = 40;
constexpr int LUNGHEZZA_RIL = ril::tracciato.lunghezza;

// Where the two sides keep their slots.
struct Lato {
    const pds::Campo& codici;
    const pds::Campo& importi;
    const pds::Campo& flag;
    const pds::Campo& elementi;
    const pds::Campo* secondari;  // null: none
};
constexpr Lato DEBITO{ril::RIL_CODICE_DEBITO, ril::RIL_IMPORTO_DEBITO, ril::RIL_CLASSE_DEBITO,
                      ril::RIL_ELEMENTO_DEBITO, &ril::RIL_IMPORTO_SECONDARIO};
constexpr Lato CREDITO{ril::RIL_CODICE, ril::RIL_IMPORTO, ril::RIL_CLASSE, ril::RIL_ELEMENTO,
                       nullptr};

// A total grows only when the item also falls on the side given here: "M202" resolved to credit
// leaves its total unchanged.
struct TotaleCodice {
    const char* codice;
    bool debito;
};
// The codes of the record's code totals, in the order of their occurrences.
constexpr TotaleCodice totaliCodice[] = {
    {"M202", true},  {"L221", false}, {"L222", false}, {"M032", true},  {"L027", false},
    {"L028", false}, {"M027", true},  {"L029", false}, {"L030", false}, {"M029", true},
    {"M030", true},  {"M031", true},  {"M033", true},  {"M034", true},  {"M036", true},
    {"M037", true},  {"M048", true},  {"M049", true},  {"M050", true},  {"M045", true},
    {"M046", true},  {"M051", true}};
// The table index is also the occurrence number in the record, so reordering rows would send
// amounts to another total. This check catches a wrong count, not a wrong order.
static_assert(std::size(totaliCodice) == ril::RIL_TOTALE_CODICE.ripetizioni);

// The text is compared over `lunghezza` characters only, so "ROL" matches whatever starts with
// those three letters.
struct LatoCausale {
    const char* causale;
    int lunghezza;
    bool debito;
};
// Pay items that decide the side of a pay variation "11  ".
constexpr LatoCausale latiCausale[] = {
    {"AUMMAS", 6, true},  {"MANMAS", 6, true},  {"DIMMAS", 6, false}, {"DIMSTK", 6, false},
    {"FERIE", 5, false},  {"IMNEFI", 6, false}, {"IMPNEG", 6, false}, {"ROL", 3, false},
    {"FRIBEN", 6, false}, {"FRBDIM", 6, false}, {"FRBMAS", 6, false}, {"MANCE", 5, false},
    {"MANDIM", 6, false}};

Dec dec(const char* campo) {
    return Dec::carica(campo, 7);
}
void aggiungi(char* campo, Dec v) {
    (dec(campo) + v).salva(campo, 7);
}

bool pseudoCodice(const char* codice, char seconda) {
    return codice[0] == '1' && codice[1] == seconda && codice[2] == ' ' && codice[3] == ' ';
}

// Type 'D' in the table record means debit and any other value credit. For "11  " a listed pay
// item overrides this: "FERIE" goes to credit even under a 'D' code, while an unlisted text keeps
// the table's side.
bool latoDebito(const VoceDM10* voce) {
    bool debito = pds::posto(voce->RecordCodice, pds::codm10::CDM_TIPO)[0] == 'D';
    if (pseudoCodice(voce->Codice, '1'))
        for (const auto& l : latiCausale)
            if (std::memcmp(voce->Testo, l.causale, static_cast<std::size_t>(l.lunghezza)) == 0)
                return l.debito;
    return debito;
}

void avvisoLatoPieno(const VoceDM10* voce, const char* codice) {
    char testo[200];
    std::snprintf(testo, sizeof testo,
                  "Dipendente %d: voce %4.4s di importo %s non registrata nella quadratura, "
                  "tutte le %d righe sono occupate",
                  voce->Dipendente, codice, dec(voce->Importo).testo(2).c_str(), SLOT);
    fnScriviMessaggioReport(voce->Azienda, testo);
}

}  // namespace

// A blank third character is 32 and so does not count as a progressive. The unsigned cast keeps
// bytes from 128 up from passing as negative values below 32.
int fnIsCodice10ConProgressivo(const char* codice) {
    return codice[0] == '1' && codice[1] == '0' && static_cast<unsigned char>(codice[2]) < 32;
}

int fnIsCodice11ConProgressivo(const char* codice) {
    return codice[0] == '1' && codice[1] == '1' && static_cast<unsigned char>(codice[2]) < 32;
}

int fnAggiornaTeleRil(const VoceDM10* voce) {
    if (voce->NumeroPosizioneInps == 0 && voce->ParametroRil1 == 0 && voce->ParametroRil2 == 0 &&
        voce->Dipendente == 0)
        return 0;
    const char* nome = voce->Collaboratore ? "tsub_ril" : "tele_ril";
    isam::ArchivioAperto ril(percorsoArchivioLav(voce->Azienda, nome), 'u', 'm');
    if (!ril) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", ril.errore(), nome);
        return -1;
    }
    // The field descriptors are valid only for this record length, so another length is refused
    // before anything is read.
    if (ril.lunghezzaRecord() != LUNGHEZZA_RIL) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::ELUNGHEZZA, nome);
        return -1;
    }
    std::vector<char> buffer(LUNGHEZZA_RIL, ' ');
    char* r = buffer.data();
    // Needed twice: before the read to find the record, and again after the buffer is cleared,
    // which covers the key fields too.
    auto impostaChiave = [&] {
        pds::setTesto(r, ril::RIL_TIPO, "A");
        pds::setIntero(r, ril::RIL_ANNO, voce->Anno);
        pds::setIntero(r, ril::RIL_MESE, voce->Mese);
        pds::setIntero(r, ril::RIL_NUMERO_POSIZIONE, voce->NumeroPosizioneInps);
        pds::setIntero(r, ril::RIL_PARAMETRO_1, voce->ParametroRil1);
        pds::setIntero(r, ril::RIL_PARAMETRO_2, voce->ParametroRil2);
        pds::setIntero(r, ril::RIL_DIPENDENTE, voce->Dipendente);
    };
    impostaChiave();
    if (ril.leggiEsatto(buffer) != 0) {
        labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, LUNGHEZZA_RIL,
                                                   pds::tele_ril::tracciato.numeroLayout);
        impostaChiave();
    }

    // A section set on the item wins over the one in the table record; 0 means not set.
    const int sezione = voce->Sezione != 0
                            ? voce->Sezione
                            : pds::intero(voce->RecordCodice, pds::codm10::CDM_SEZIONE);
    if (sezione == 13)
        aggiungi(pds::posto(r, ril::RIL_TOTALE_SEZIONE_13), dec(voce->ImportoAggiuntivo));

    const bool debito = latoDebito(voce);
    // Compared with the item's own code, before the progressive goes in. These totals take the
    // additional amount, not the main one.
    for (std::size_t k = 0; k < std::size(totaliCodice); ++k)
        if (std::memcmp(voce->Codice, totaliCodice[k].codice, 4) == 0 &&
            totaliCodice[k].debito == debito)
            aggiungi(pds::posto(r, ril::RIL_TOTALE_CODICE, static_cast<int>(k)),
                     dec(voce->ImportoAggiuntivo));

    char codice[4];
    std::memcpy(codice, voce->Codice, 4);
    // The progressive gives each value its own slot: with 3, "10  " is stored as '1', '0', byte 3,
    // blank, and a later item with 4 does not add to it.
    if (pseudoCodice(codice, '0') || pseudoCodice(codice, '1'))
        codice[2] = static_cast<char>(voce->Progressivo);

    const Lato& lato = debito ? DEBITO : CREDITO;
    bool registrato = false;
    // The scan ends at the first slot that is free or matching, so used slots must be contiguous
    // from the start. A gap before the matching slot would take the item and split its amount over
    // two slots.
    for (int i = 0; i < SLOT && !registrato; ++i) {
        char* slot = pds::posto(r, lato.codici, i);
        const bool libero = std::memcmp(slot, "    ", 4) == 0;
        if (!libero && !(std::memcmp(slot, codice, 4) == 0 &&
                         pds::intero(r, lato.elementi, i) == voce->NumeroRecord))
            continue;
        // Code, flag and element number are written only when the slot is taken; later items with
        // the same code and element just add amounts.
        if (libero) {
            std::memcpy(slot, codice, 4);
            *pds::posto(r, lato.flag, i) =
                *pds::posto(voce->RecordCodice, pds::codm10::CDM_FLAG_QUADRATURA);
            pds::setIntero(r, lato.elementi, voce->NumeroRecord, i);
        }
        // The amount is added even in a newly taken slot, so a slot with a blank code must hold
        // zero amounts.
        aggiungi(pds::posto(r, lato.importi, i), dec(voce->Importo));
        if (lato.secondari != nullptr)
            aggiungi(pds::posto(r, *lato.secondari, i), dec(voce->ImportoAggiuntivo));
        registrato = true;
    }
    // The record is still written after this warning, because the totals have already changed, and
    // the result is 1 as for a stored item.
    if (!registrato) avvisoLatoPieno(voce, voce->Codice);

    if (fnScriviRecord(ril.handle(), r, nome) != 0) return -1;
    return 1;
}

}  // namespace kal::filing
