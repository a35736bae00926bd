/*
 * Keeps the remittance-list records of one company and works out the number of the next list. A
 * kind set through ImpostaTipo becomes a record letter, and that letter, the year and the number
 * form key 0, on which both reading and numbering rely. The kind therefore has to be set before a
 * default record is written or a new number is asked for. One-character choices pass through
 * paired code and number functions, where an empty code means no choice and a blank is a real one.
 */
#include "archive_objects/scadenze/distinte.hpp"

#include <iterator>

#include "archive_objects/pagamenti_banche/codici_conti_correnti.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/uniarc01/distinte.hpp"

namespace kal::archivi {

namespace {

constexpr int ID_ARCHIVIO_CNTDIS = 30;

// A field's position here is the index GetMacro and campiChiave work with, so the first three
// names must stay in step with TIPOREC, ANNO and NUMERO.
const char* const kCampi[] = {"CNTDISTREC",  "CNTDISANNO", "CNTDISNUMERO", "CNTDISINDAZ",
                              "CNTDISPRIOR", "CNTINCLAD",  "CNTIFORM",     "CNTIFORMRID"};
constexpr int TIPOREC = 0, ANNO = 1, NUMERO = 2;

// Indexed by kind, so 0 gives "A" and 7 gives "H". TIPI is the bound checked before indexing and
// must match the length of this text.
constexpr const char* kLettere = "ABCDEFGH";
constexpr int32_t TIPI = 8;

// The kinds whose lists take the record that the due-dates services give.
bool tipoDelServizio(int32_t tipo) {
    return tipo == 2 || tipo == 4 || tipo == 5 || tipo == 6;
}

}  // namespace

// The match is exact: one blank gives 1, while the empty text or an unknown code gives 0.
int32_t fnEnumIndirizzoAziendaFromValue(std::string_view codice) {
    if (codice == " ") return 1;
    if (codice == "D") return 2;
    if (codice == "U") return 3;
    return 0;
}

std::string fnValueIndirizzoAziendaFromEnum(int32_t valore) {
    switch (valore) {
        case 1:
            return " ";
        case 2:
            return "D";
        case 3:
            return "U";
        default:
            return {};
    }
}

cUniBusCNTDIS::cUniBusCNTDIS()
    : IUniBusArchivio({"cUniBusCNTDIS", ID_ARCHIVIO_CNTDIS, pds::uniarc01::distinte::LAYOUT}) {}

std::string cUniBusCNTDIS::GetMacro(int indice) const {
    return indice >= 0 && indice < static_cast<int>(std::size(kCampi)) ? kCampi[indice] : "";
}

// The order matters: SetKey0 passes its values in this sequence, and GetNextNumero needs the
// number last so that lists of one kind and year lie together.
std::vector<int> cUniBusCNTDIS::campiChiave(int chiave) const {
    if (chiave == 0) return {TIPOREC, ANNO, NUMERO};
    return {};
}

std::string cUniBusCNTDIS::codiceCampo(std::string_view nome) {
    std::string_view t = campo(nome).Testo();
    // Only zero bytes are cut. Trimming blanks as well would turn the first address choice, stored
    // as " ", into no choice.
    while (!t.empty() && t.back() == '\0')
        t.remove_suffix(1);
    return std::string(t);
}

void cUniBusCNTDIS::scriviCodice(std::string_view nome, const std::string& codice) {
    // A text field left empty holds blanks, which is the first choice's code: "no choice" is kept
    // apart as zero bytes, which the field reads as the empty code.
    scriviCodiceScelta(nome, codice);
}

// A value that holds no int32_t reads as 0, so callers can't tell it from a stored zero.
int32_t cUniBusCNTDIS::intero(std::string_view nome) {
    const Valore v = valore(nome);
    const auto* n = std::get_if<int32_t>(&v);
    return n ? *n : 0;
}

std::string cUniBusCNTDIS::TipoRecordN(int32_t tipo) {
    return tipo >= 0 && tipo < TIPI ? std::string(1, kLettere[tipo]) : std::string();
}

// The kind is stored before the record is loaded, so it stays set even when the load fails.
void cUniBusCNTDIS::ImpostaTipo(int32_t tipo) {
    tipo_ = tipo;
    if (!tipoDelServizio(tipo)) return;
    try {
        auto r = servizioScadenze_.LoadRecord(labor::duesvc1::RECORD_DISTINTE);
        if (r == nullptr)
            throw ErroreArchivio(ERR_ARCHIVIO,
                                 "i servizi delle scadenze non danno il tracciato delle distinte");
        // The filter record keeps its bounds: only the working record is the service's.
        auto filtro = std::make_unique<toolbox::AISRecord>(pds::uniarc01::distinte::tracciato);
        // The bounds are copied while recordFiltro() still gives the current filter; the next call
        // hands over both new records.
        filtro->ImpostaBuffer(recordFiltro().Buffer());
        impostaRecord(std::move(r), std::move(filtro));
    } catch (...) {
        Error()->AddError(membro(".TIPO "));
    }
}

std::string cUniBusCNTDIS::TipoRecord() {
    base::Messaggio m;
    m.genere = base::GenereMessaggio::Avviso;
    m.testo = "Property TipoRecord dismessa. Utilizzare TipoRecordN.";
    base::servizioMessaggi().mostra(m);
    return {};
}

void cUniBusCNTDIS::SetKey0(const std::string& tipoRecord, int32_t anno, int32_t numero,
                            bool filtro) {
    SetKey(0, {testo(tipoRecord), anno, numero}, filtro);
}

// The letter alone decides: when it is empty, the year and number passed are ignored and the key
// comes from the current record.
std::string cUniBusCNTDIS::GetItemKey(const std::string& tipoRecord, const std::string&,
                                      int32_t anno, int32_t numero) {
    if (tipoRecord.empty()) return IUniBusArchivio::GetItemKey();
    return IUniBusArchivio::GetItemKey({testo(tipoRecord), anno, numero});
}

// With kind 2 set, a new record starts with letter "C".
void cUniBusCNTDIS::scriviDefault() {
    scrivi(GetMacro(TIPOREC), testo(TipoRecordN(tipo_)));
}

int32_t cUniBusCNTDIS::FldIndirizzoAzienda() {
    return fnEnumIndirizzoAziendaFromValue(codiceCampo("CNTDISINDAZ"));
}
void cUniBusCNTDIS::ImpostaFldIndirizzoAzienda(int32_t v) {
    scriviCodice("CNTDISINDAZ", fnValueIndirizzoAziendaFromEnum(v));
}
// Both file formats are decoded by the same function, but each has its own encoder for writing.
int32_t cUniBusCNTDIS::FldFormatoDisposizione() {
    return fnEnumFormatoFileFromValue(codiceCampo("CNTIFORM"));
}
void cUniBusCNTDIS::ImpostaFldFormatoDisposizione(int32_t v) {
    scriviCodice("CNTIFORM", fnValueFormatoBonificoFromEnum(v));
}
int32_t cUniBusCNTDIS::FldFormatoRid() {
    return fnEnumFormatoFileFromValue(codiceCampo("CNTIFORMRID"));
}
void cUniBusCNTDIS::ImpostaFldFormatoRid(int32_t v) {
    scriviCodice("CNTIFORMRID", fnValueFormatoRidFromEnum(v));
}

int cUniBusCNTDIS::ReadDistinta(int32_t anno, int32_t numero, bool bloccato, bool riposiziona) {
    const std::string testoMembro =
        membro(".ReadDistinta(" + std::to_string(anno) + ", " + std::to_string(numero) + ")");
    int esito = 0;
    try {
        {
            // The inner block ends the life of uso before the trace is written.
            UsoArchivio uso(*this, 0, true);
            if (!uso.aperto()) {
                esito = -1;
            } else {
                // Lists are read under the first kind's letter, whatever kind is set.
                SetKey0(TipoRecordN(0), anno, numero, false);
                esito = Read(bloccato, riposiziona);
            }
        }
        if (esito == -1) Error()->Trace().push_back(testoMembro);
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

// Looks up the last list instead of counting, so gaps in the numbering are not filled. With kind 2
// and lists 1, 2 and 7 in the year, the search lands on "C", year, 7 and the result is 8.
int32_t cUniBusCNTDIS::GetNextNumero(int32_t anno) {
    const std::string testoMembro = membro(".GetNextNumero()");
    int32_t esito = 1;
    try {
        {
            UsoArchivio uso(*this, 0, true);
            if (!uso.aperto()) {
                Error()->Trace().push_back(testoMembro);
                return -1;
            }
            const std::string lettera = TipoRecordN(tipo_);
            // A key behind every list of the kind and year; the record before it is the last.
            SetKey0(lettera, anno, cUniEnv01::MAX_LONG, false);
            auto& r = record();
            int stato = r.Requery();
            // State 0 leaves a record at or behind the key, so the wanted one is a step back; a
            // positive state means nothing lies there, and the archive's last record is the
            // candidate.
            if (stato >= 0) stato = stato == 0 ? r.MovePrevious() : r.MoveLast();
            if (stato < 0) {
                segnalaArchivio(".GetNextNumero()", true, "<Requery>");
                // The record found may belong to another kind or an earlier year; then the year
                // has no lists yet and the result stays 1.
                esito = -1;
            } else if (stato == 0 && codiceCampo("CNTDISTREC") == lettera && FldAnno() == anno) {
                const int32_t ultimo = FldNumero();
                // Tested before adding, because one more would overflow the signed 32-bit number.
                if (ultimo == cUniEnv01::MAX_LONG)
                    throw ErroreArchivio(ERR_DATI_NON_VALIDI,
                                         "numero di distinta oltre il massimo");
                esito = ultimo + 1;
            }
        }
        // Reached with -1 only after a failed search; a failed opening has already left its trace
        // and returned.
        if (esito == -1) Error()->Trace().push_back(testoMembro);
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

}  // namespace kal::archivi
