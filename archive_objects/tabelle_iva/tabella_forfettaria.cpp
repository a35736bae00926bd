/*
 * Finds flat-rate rows by walking the archive in key order, so the results rest on how the keys
 * sort. The key methods hand their values to the base class, and campiChiave gives the field
 * positions those values belong to. FindCodice and FindLastCodice share one search on key 2 and
 * move the object's own record, as does the default-row search on key 0. The search by operation
 * kind and the entry job work on a separate record instead, and the object's own record takes the
 * row only when syncBuffer is set and a row was obtained.
 */
#include "archive_objects/tabelle_iva/tabella_forfettaria.hpp"

#include <memory>

#include "archive_objects/base/codici_iva.hpp"
#include "archive_objects/base/oggetti_esterni.hpp"
#include "platform/descriptors/uniarc01/tabella_forfettaria.hpp"
#include "platform/shell/registro_progid.hpp"

namespace kal::archivi {

namespace {

constexpr int ID_TABELLA_FORFETTARIA = 18;
// The year a search for a code's latest row starts from.
constexpr int32_t ANNO_MASSIMO = 2099;
// The special regime of the flat-rate scheme of law 190/2014 and the operation kind of its rows.
constexpr int32_t REGIME_FORFETARIO = 8;
constexpr int32_t TIPOLOGIA_REGIME_FORFETARIO = 256;
// The entry job of the flat-rate table and the flags it is started with.
constexpr std::string_view PROGID_IMMISSIONE = "KalLedgerSvcLib.ccontbfor";
constexpr int32_t FLAG_IMMISSIONE = 31;
// The buffer of the profitability coefficient: the decimal "PERCCOEFRED" at its start.
constexpr int LUNGHEZZA_BUFFER_COEFFICIENTE = 10;
// The coefficient fills the first 7 of the 10 characters, so this length must not exceed the
// buffer length above.
constexpr int LUNGHEZZA_COEFFICIENTE = 7;
constexpr int CIFRE_COEFFICIENTE = 5;
constexpr int DECIMALI_COEFFICIENTE = 2;

}  // namespace

cCntBusTABFORF::cCntBusTABFORF()
    : IUniBusArchivio(
          {"cCntBusTABFORF", ID_TABELLA_FORFETTARIA, pds::uniarc01::tabella_forfettaria::LAYOUT}) {}

// The position in this list is the field's index: 0 is the year and 1 the table code, the two that
// campiChiave refers to. An index outside 0 to 11 gives an empty name, so a field added to the
// list also needs the bound raised.
std::string cCntBusTABFORF::GetMacro(int indice) const {
    static const char* const NOMI[] = {"TBFOANCONT",     "TBFOCODTAB",     "TBFODESCR",
                                       "TBFOPERCFORIVA", "TBFOPERCFORRED", "TBFOTIPODIT",
                                       "TBFONUMERIVA",   "TBFODENOMIVA",   "TBFONUMERREDD",
                                       "TBFODENOMREDD",  "TBFOFLAGIVA",    "TBFOFLAGREDDITO"};
    return indice >= 0 && indice < 12 ? NOMI[indice] : "";
}

// The order of the positions is the order of the key's parts: {1, 0} is code, then year. The
// SetKey and FilterKey methods must list their values in the same order. An unknown key has no
// fields.
std::vector<int> cCntBusTABFORF::campiChiave(int chiave) const {
    switch (chiave) {
        case 0:
            return {0, 1};
        case 1:
            return {1};
        case 2:
            return {1, 0};
        default:
            return {};
    }
}

// The row stores the kind as a text code, while callers work with the numeric kind, so reading and
// writing both go through the conversion functions.
int32_t cCntBusTABFORF::FldTipologiaOperazione() {
    return fnEnumTipologiaOperazioneForfFromValue(std::get<std::string>(valore("TBFOTIPODIT")));
}
void cCntBusTABFORF::ImpostaFldTipologiaOperazione(int32_t tipologia) {
    scrivi("TBFOTIPODIT", testo(fnValueTipologiaOperazioneForfFromEnum(tipologia)));
}

// The fraction counts only when neither term is zero: with a zero percentage, 1/3 gives true,
// while 1/0 or 0/3 gives false.
bool cCntBusTABFORF::FldFlagDetrazioneForfetariaIVA() {
    return !FldPercentualeForfetizzazioneIva().zero() ||
           (FldNumeratoreIVA() != 0 && FldDenominatoreIVA() != 0);
}
bool cCntBusTABFORF::FldFlagDetrazioneForfetariaReddito() {
    return !FldPercentualeForfetizzazioneRedditi().zero() ||
           (FldNumeratoreReddito() != 0 && FldDenominatoreReddito() != 0);
}

// Year and code are both plain integers, so swapping them compiles and silently searches for the
// wrong row. Key 0 takes the year first, key 2 the code first.
void cCntBusTABFORF::SetKey0(int32_t anno, int32_t codice, bool filtro) {
    SetKey(0, {anno, codice}, filtro);
}
void cCntBusTABFORF::SetKey1(int32_t codice, bool filtro) {
    SetKey(1, {codice}, filtro);
}
void cCntBusTABFORF::SetKey2(int32_t codice, int32_t anno, bool filtro) {
    SetKey(2, {codice, anno}, filtro);
}
int cCntBusTABFORF::FilterKey0(int32_t anno, int32_t codice) {
    return FilterKey(0, {anno, codice});
}
int cCntBusTABFORF::FilterKey1(int32_t codice) {
    return FilterKey(1, {codice});
}
int cCntBusTABFORF::FilterKey2(int32_t codice, int32_t anno) {
    return FilterKey(2, {codice, anno});
}

// The year alone decides which values are used: (2021, 5) gives "K|2021|5", while (0, 5) ignores
// the 5 and describes the current row. An exception is recorded and gives an empty key.
std::string cCntBusTABFORF::GetItemKey(int32_t anno, int32_t codice) {
    try {
        if (anno != 0) return "K|" + std::to_string(anno) + "|" + std::to_string(codice);
        return "K|" + std::to_string(FldAnno()) + "|" + std::to_string(FldCodice());
    } catch (...) {
        Error()->AddError(membro(".GetItemKey()"));
        return {};
    }
}

std::string cCntBusTABFORF::DescrizioneTipologiaOperazione(int32_t tipologia) {
    try {
        return fnDescrizioneTipologiaOperazioneForf(tipologia != 0 ? tipologia
                                                                   : FldTipologiaOperazione());
    } catch (...) {
        Error()->AddError(
            membro(".DescrizioneTipologiaOperazione(" + std::to_string(tipologia) + ")"));
        return {};
    }
}

int cCntBusTABFORF::IsValid(int operazione) {
    return IUniBusArchivio::IsValid(operazione);
}

// Key 2 sorts the years of a code from the latest back, so positioning on (code, year) lands on
// that year or the nearest earlier one. With rows of code 5 for 2015, 2019 and 2023, asking for
// 2021 finds no exact row and Requery stops on 2019.
int cCntBusTABFORF::cercaSuChiave2(const std::string& testoMembro, int32_t codice, int32_t anno,
                                   bool letturaEsatta) {
    int esito = 1;
    bool segnalato = false;
    try {
        UsoArchivio uso(*this, 2, true);
        if (!uso.aperto()) {
            esito = -1;
        } else {
            SetKey2(codice, anno);
            // Without an exact read the outcome is preset to 1, "not found", which leads straight
            // to the positioning below.
            const int letto = letturaEsatta ? Read() : 1;
            if (letto == 0) {
                esito = 0;
            } else if (letto == 1) {
                const int stato = record().Requery();
                if (stato < 0) {
                    segnalaArchivio(testoMembro, true, "Record.Requery");
                    segnalato = true;
                    esito = -1;
                } else if (stato == 0 && FldCodice() == codice) {
                    // Past the last suitable year of the code, Requery can stop on a row of
                    // another code, so the position counts only if the code still matches.
                    esito = 0;
                }
            }
        }
    } catch (...) {
        Error()->AddError(membro(testoMembro));
        return esito;
    }
    // A Requery failure has already been reported through segnalaArchivio, so the member is added
    // to the trace here only when the archive did not open.
    if (esito == -1 && !segnalato) Error()->Trace().push_back(membro(testoMembro));
    return esito;
}

int cCntBusTABFORF::FindCodice(int32_t codice, int32_t anno) {
    return cercaSuChiave2(".FindCodice()", codice, anno, true);
}

int cCntBusTABFORF::FindLastCodice(int32_t codice) {
    // Starting from 2099 puts the search ahead of the code's rows up to that year, so the first
    // one met is the latest. A row with a later year would be passed over.
    return cercaSuChiave2(".FindLastCodice()", codice, ANNO_MASSIMO, false);
}

int cCntBusTABFORF::GetDefautltCodiceForfetizzazione(const std::string& codiceAttivitaAteco,
                                                     int32_t regimeSpeciale, int32_t) {
    const std::string testoMembro = membro(".GetDefautltCodiceForfetizzazione()");
    int esito = 1;
    try {
        toolbox::AISRecord coefficiente;
        // A one-field record serves as the decoder: it turns the characters of the buffer into a
        // decimal that can be compared with the row's income percentage.
        coefficiente.AggiungiCampo("PERCCOEFRED", static_cast<int>(pds::TipoCampo::Decimale), 0,
                                   LUNGHEZZA_COEFFICIENTE, CIFRE_COEFFICIENTE,
                                   DECIMALI_COEFFICIENTE);
        coefficiente.Svuota();
        std::string buffer = coefficiente.Buffer();
        // The buffer is brought to its full length before the call, since the coefficient is read
        // back from it afterwards.
        buffer.resize(LUNGHEZZA_BUFFER_COEFFICIENTE, ' ');
        std::string attivita = codiceAttivitaAteco;
        // Without a coefficient there is nothing to compare, so the answer is "none" before the
        // archive is even opened.
        if (WfnGetCoefficienteRedditivita(attivita, buffer) < 1) return 1;
        coefficiente.ImpostaBuffer(
            std::string_view(buffer).substr(0, LUNGHEZZA_BUFFER_COEFFICIENTE));
        const core::Dec coefficienteReddito =
            std::get<core::Dec>(leggiValore(*coefficiente.Campo("PERCCOEFRED")));
        {
            UsoArchivio uso(*this, 0, true);
            if (!uso.aperto()) {
                esito = -1;
            } else {
                // From the latest year and the highest code back to the first row.
                for (int stato = record().MoveLast(); stato == 0; stato = record().MovePrevious()) {
                    // The regime does not change during the walk: with any value other than 8 no
                    // row can match and the result stays 1. The percentage must equal the
                    // coefficient exactly; there is no nearest match.
                    if (regimeSpeciale == REGIME_FORFETARIO &&
                        FldTipologiaOperazione() == TIPOLOGIA_REGIME_FORFETARIO &&
                        FldPercentualeForfetizzazioneRedditi() == coefficienteReddito) {
                        esito = 0;
                        break;
                    }
                }
            }
        }
    } catch (...) {
        Error()->AddError(testoMembro);
        return -1;
    }
    if (esito == -1) Error()->Trace().push_back(testoMembro);
    return esito;
}

// Counts rows, not distinct codes: the same code present in 2020 and 2022 with the same kind makes
// two matches, and the result is then 1.
int cCntBusTABFORF::TrovaUnicoCodicePerTipologiaOperazione(int32_t tipologia, int32_t anno,
                                                           bool syncBuffer,
                                                           std::string* bufferTrovato) {
    int esito = 1;
    try {
        UsoArchivio uso(*this, 0, true);
        if (!uso.aperto()) return -1;
        // The walk moves this separate row, so the object's own record keeps its contents unless a
        // single match is copied into it at the end.
        auto riga = Env()->LoadRecord(pds::uniarc01::tabella_forfettaria::LAYOUT);
        if (!riga) return -1;
        // The row works on the archive opened above, so the handle must be set after the opening
        // and before the first positioning.
        riga->ImpostaNumeroArchivio(Archivio()->Handle());
        auto campoRiga = [&](std::string_view nome) -> toolbox::RecordField& {
            return campo(*riga, nome);
        };
        // Code 0 of the following year marks the end of the wanted range. For 2022 the position
        // asked is (2023, 0); if Requery stops on (2023, 1), the step back gives the last row of
        // 2022 or earlier. When it finds nothing from there on, the walk starts from the last row
        // of the archive.
        scriviValore(campoRiga("TBFOANCONT"), anno + 1);
        scriviValore(campoRiga("TBFOCODTAB"), 0);
        scriviValore(campoRiga("TBFOTIPODIT"),
                     testo(fnValueTipologiaOperazioneForfFromEnum(tipologia)));
        // The last row whose year is not after `anno`.
        const int dopo = riga->Requery();
        int stato = dopo == 0 ? riga->MovePrevious() : dopo == 1 ? riga->MoveLast() : dopo;
        std::string trovato;
        int corrispondenze = 0;
        for (; stato == 0; stato = riga->MovePrevious()) {
            const std::string codice = std::get<std::string>(leggiValore(campoRiga("TBFOTIPODIT")));
            if (fnEnumTipologiaOperazioneForfFromValue(codice) != tipologia) continue;
            // A second match already settles the answer, so the walk stops. The buffer of the
            // first match is still held then, which is why the count is tested before it is handed
            // out.
            if (++corrispondenze > 1) break;
            trovato = riga->Buffer();
        }
        if (corrispondenze == 1) {
            if (syncBuffer) record().ImpostaBuffer(trovato);
            if (bufferTrovato) *bufferTrovato = trovato;
            esito = 0;
        }
    } catch (...) {
        Error()->AddError(membro(".TrovaUnicoCodicePerTipologiaOperazione()"));
        return -1;
    }
    return esito;
}

// The outputs are written only after a confirmed choice: a cancelled entry returns 1 with the
// record and bufferScelto untouched.
int cCntBusTABFORF::ImmissioneByLink(int32_t anno, int32_t codice, bool syncBuffer,
                                     std::string* bufferScelto) {
    const std::string testoMembro = membro(".ImmissioneByLink()");
    try {
        auto riga = Env()->LoadRecord(pds::uniarc01::tabella_forfettaria::LAYOUT);
        if (!riga) return -1;
        // The code decides for both fields: with code 0 the year argument is ignored too, and the
        // job starts on the current row's year and code.
        scriviValore(campo(*riga, "TBFOANCONT"), codice != 0 ? anno : FldAnno());
        scriviValore(campo(*riga, "TBFOCODTAB"), codice != 0 ? codice : FldCodice());
        std::unique_ptr<shell::IMainGest> lavoro = shell::CreaOggetto(PROGID_IMMISSIONE);
        if (!lavoro) {
            Error()->AddIsamError(testoMembro, 0, "", "",
                                  "<CreateObject(\"" + std::string(PROGID_IMMISSIONE) + "\")>",
                                  ERR_ARCHIVIO);
            return -1;
        }
        // Buffer and flags must be in place before Show, and the choice is read back from the same
        // object once Show returns.
        lavoro->setBuffer(riga->Buffer());
        lavoro->setFlags(FLAG_IMMISSIONE);
        lavoro->Show(1, {});
        if (lavoro->Cancel()) return 1;
        const std::string scelto = lavoro->Buffer();
        if (syncBuffer) record().ImpostaBuffer(scelto);
        if (bufferScelto) *bufferScelto = scelto;
        return 0;
    } catch (...) {
        Error()->AddError(testoMembro);
        return -1;
    }
}

}  // namespace kal::archivi
