/*
 * Gives typed access to the archive of payment deadlines: it defines the columns of the search
 * keys, translates stored codes to enum numbers and back, loads groups of deadlines and works out
 * the next free numbers. The accessors turn a field number into a column name through GetMacro and
 * act on the current record, so a read, a load or a numbering run changes what they return. Loads
 * and numbering hold the archive through UsoArchivio on the key they need, write their key values
 * and then move over the records. The open/closed choice lives in scadenzaChiusaAperta_ and has to
 * be set before tenutaDallaScelta tests a record. Loads, reads and numbering catch exceptions,
 * note them on Error() and answer with a number.
 */
#include "archive_objects/scadenze/scadenze.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <string_view>

#include "archive_objects/base/zone_agenti.hpp"
#include "archive_objects/clienti_fornitori/anagrafiche_cli_for.hpp"
#include "archive_objects/pagamenti_banche/conti_correnti.hpp"
#include "archive_objects/scadenze/codici_scadenze.hpp"
#include "archive_objects/scadenze/nomi_file_pagamenti.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/uniarc01/scadenze.hpp"

namespace kal::archivi {

using namespace scadenze;

namespace {

constexpr int ID_CNTSCA = 29;

// The deadline's fields by number: every member names the field it reads or writes through
// this table.
constexpr std::array<std::string_view, 125> NOMI_CAMPI = {
    "CNTSCANUMRE",     "CNTSCAPROGRESS", "CNTSCADTSCAD",    "CNTSCSCADCHIUSA", "CNTSCAFLAG",
    "CNTSCAEFFPRE",    "CNTSCATIPO",     "CNTSCSCCONTAB",   "CNTSCASCOLRIN",   "CNTSCAPROGCOL",
    "CNTSCATCLI",      "CNTSCAGRUPPO",   "CNTSCACONTO",     "CNTSCASTCONTO",   "CNTSCAANDOC",
    "CNTSCTIPDOC",     "CNTSCANUDOC",    "CNTSCANUPAR",     "CNTSCADTDOC",     "CNTSCATTCNT",
    "CNTSCFILCNT",     "CNTSCSEZIONALE", "CNTSCATOTDOCRIF", "CNTSCACODPAG",    "CNTSCATIPSCA",
    "CNTSCAEFFNRATA",  "CNTSCANUMDIS",   "CNTSCADTDIST",    "CNTSCAEFFDT",     "CNTSCAEFFANN",
    "CNTSCAEFFNUM",    "CNTSCAEFFSAL",   "CNTSCASCEFFSTA",  "CNTSCRAGGRSCAD",  "CNTSCRIBAELAB",
    "CNTSCDTPAGAM",    "CNTSCAIMPSCA",   "CNTSCANOTE",      "CNTSCALEGAME",    "CNTSCDATDOPOTRA",
    "CNTSCOLDGRU1",    "CNTSCOLDCON1",   "CNTSCOLDSOT1",    "CNTSCOLDGRU2",    "CNTSCOLDCCON2",
    "CNTSCOLDSOT2",    "CNTSCZONA",      "CNTSCAGG",        "CNTSCIMPDOCVAL",  "CNTSCIMPRATVAL",
    "CNTSCVALCAMBIO",  "CNTSCAGENTETIT", "CNTSCCODAPPALTO", "CNTSCPROVEN",     "CNTSCTIPFAT",
    "CNTSCATTFAT",     "CNTSCFILFAT",    "CNTSCCNUFAT",     "CNTSCNUMEROFAT",  "CNTSCANUMRINNOV",
    "CNTSCARICORS",    "CNTSCACCAZIE",   "CNTSCACCSOGG",    "CNTSCABANAZI",    "CNTSCABANCLI",
    "CNTSCDESPAG",     "CNTSCDESTIPO",   "CNTSCDESBANSTU",  "CNTSCDESBANCLI",  "CNTSCABIBAAZIE",
    "CNTSCCABBAAZIE",  "CNTSCCCBAAZIE",  "CNTSCSIABAAZIE",  "CNTSCAOPEBAAZIE", "CNTSCAFIRBAAZIE",
    "CNTSCADIPAZIE",   "CNTSCINDBAAZIE", "CNTSCCAPBAAZIE",  "CNTSCLUOGBAAZIE", "CNTSCPRBAAZIE",
    "CNTSCAFORMTBON",  "CNTSCAFORMTRID", "CNTSCRAGSOCCLI",  "CNTSCNOMECLI",    "CNTSCINDCLI",
    "CNTSCCAPCLI",     "CNTSCLUOGCLI",   "CNTSCPRCLI",      "CNTSCCODRAGCLI",  "CNTSCCFISCCLI",
    "CNTSCPIVACLI",    "CNTSCATELCLI",   "CNTSCAFAXCLI",    "CNTSCAREFCLI",    "CNTSCAEMAILCLI",
    "CNTSCABIBACLI",   "CNTSCCABBACLI",  "CNTSCCCBASOGG",   "CNTSCIBANSOGG",   "CNTSCINDBACLI",
    "CNTSCCAPBACLI",   "CNTSCLUOGBACLI", "CNTSCPRBACLI",    "CNTSCADTMANDCLI", "CNTIPOOPERAZIO",
    "CNTDATASCADNEW",  "CNTSCAPNANNO",   "CNTSCAPNNURE",    "CNTSCAPNRIRE",    "CNTSCATOTDOCPN",
    "CNTSCANUMPROT",   "CNTSCAZONADESC", "CNTSCAAGENDESC",  "CNTSCAIMPPAG",    "CNTSCADTRIN",
    "CNTSCADESAPPALT", "CNTSCAFFCIG",    "CNTSCAFFCUP",     "CNTSCAIBANBANAZ", "CNTSCADESCCONTO",
    "CNTSCAPRONOTA",   "CNTSCANUMNOTA",  "CNTSCAUTOFTNEG",  "CNTSCATPMAND",    "CNTSCADTMAND",
};

// Field numbers of the table above.
enum : int {
    // These numbers are positions in NOMI_CAMPI, for example DATA_SCADENZA = 2 is "CNTSCADTSCAD".
    // A name inserted in the middle of the table would shift all later positions, both here and in
    // the accessors below, which use bare numbers. New names therefore belong at the end.
    NUMERO = 0,
    PROGRESSIVO = 1,
    DATA_SCADENZA = 2,
    CHIUSA = 3,
    POSIZIONE = 4,
    ATTIVA_PASSIVA = 6,
    CONTABILIZZATA = 7,
    TIPO_CONTO = 10,
    GRUPPO = 11,
    CONTO = 12,
    SOTTOCONTO = 13,
    ANNO_DOCUMENTO = 14,
    TIPO_PARCELLA = 15,
    NUMERO_DOCUMENTO = 16,
    NUMERO_PARCELLA = 17,
    DATA_DOCUMENTO = 18,
    ATTIVITA_PRIMANOTA = 19,
    FILIALE_PRIMANOTA = 20,
    SEZIONALE = 21,
    TIPO_PAGAMENTO = 24,
    NUMERO_DISTINTA = 26,
    DATA_DISTINTA = 27,
    ANNO_EFFETTO = 29,
    NUMERO_EFFETTO = 30,
    EFFETTO_STAMPATO = 32,
    RAGGRUPPATA = 33,
    // One field serves three kinds of bank file, so a deadline carries at most one of the marks at
    // a time.
    FILE_ELABORATO = 34,
    LEGAME = 38,
    ATTIVITA_FATTURAZIONE = 55,
    FILIALE_FATTURAZIONE = 56,
    CNUM_FATTURAZIONE = 57,
};

// The marks of the electronic bank files the deadline went into.
constexpr std::string_view MARCA_RIBA = "S";
constexpr std::string_view MARCA_RID = "D";
constexpr std::string_view MARCA_BONIFICO = "F";

}  // namespace

// The class name, the archive number and the record layout are what the base class gets to know
// this archive by; the keys follow through campiChiave.
cUniBusCNTSCA::cUniBusCNTSCA()
    : IUniBusArchivio({"cUniBusCNTSCA", ID_CNTSCA, pds::uniarc01::scadenze::LAYOUT}) {}

// Valid numbers run from 0 to 124. Anything outside gives an empty name instead of reading past
// the table.
std::string cUniBusCNTSCA::GetMacro(int indice) const {
    if (indice < 0 || indice >= static_cast<int>(NOMI_CAMPI.size())) return {};
    return std::string(NOMI_CAMPI[static_cast<std::size_t>(indice)]);
}

// Lists the columns of a key from the most to the least significant. The order is a contract with
// the SetKeyN methods, which pass bare values in the same sequence. Each list ends with NUMERO and
// PROGRESSIVO, so deadlines that agree on everything else still have a fixed order. A number
// without a case, such as 10, gives an empty list.
std::vector<int> cUniBusCNTSCA::campiChiave(int chiave) const {
    switch (chiave) {
        case 0:
            return {NUMERO, PROGRESSIVO};
        case 1:
            // The first eight columns pin down an account and one document, and the last three
            // order its deadlines. LoadScadenzeParcella relies on this split: it fixes the eight
            // and lets the three range.
            return {TIPO_CONTO,     GRUPPO,        CONTO,      SOTTOCONTO,
                    ANNO_DOCUMENTO, TIPO_PARCELLA, SEZIONALE,  NUMERO_PARCELLA,
                    DATA_SCADENZA,  NUMERO,        PROGRESSIVO};
        case 2:
            // The due date comes straight after the account, so the deadlines of one account
            // follow each other by date whatever document they belong to.
            return {TIPO_CONTO, GRUPPO, CONTO, SOTTOCONTO, DATA_SCADENZA, NUMERO, PROGRESSIVO};
        case 3:
            // Here the due date stands before the account numbers, so within one side, state and
            // account type the order is by date first and by account second.
            return {ATTIVA_PASSIVA, CHIUSA,     TIPO_CONTO, DATA_SCADENZA, GRUPPO,
                    CONTO,          SOTTOCONTO, NUMERO,     PROGRESSIVO};
        case 4:
            // POSIZIONE sits between the account and the date. A range over all positions
            // therefore has to fill it with a low and a high value, as SetKey4 does.
            return {ATTIVA_PASSIVA, CHIUSA,    TIPO_CONTO,    GRUPPO, CONTO,
                    SOTTOCONTO,     POSIZIONE, DATA_SCADENZA, NUMERO, PROGRESSIVO};
        case 5:
            return {ATTIVA_PASSIVA, CHIUSA, DATA_SCADENZA, NUMERO, PROGRESSIVO};
        case 6:
            // The slip's date comes before its number, so both are needed to reach the deadlines
            // of a single slip.
            return {DATA_DISTINTA,  NUMERO_DISTINTA, DATA_SCADENZA,
                    NUMERO_EFFETTO, NUMERO,          PROGRESSIVO};
        case 7:
            // Effect numbers are ordered inside a group of side, year and payment type.
            // GetNextNumeroEffetto depends on this to find the last number of a group.
            return {ATTIVA_PASSIVA, ANNO_EFFETTO, TIPO_PAGAMENTO,
                    NUMERO_EFFETTO, NUMERO,       PROGRESSIVO};
        case 8:
            // The link leads, which puts linked deadlines side by side for LoadScadenzeLegate and
            // the highest link at the end for GetNextLegame.
            return {LEGAME, DATA_SCADENZA, NUMERO, PROGRESSIVO};
        case 9:
            return {ATTIVA_PASSIVA, CHIUSA, POSIZIONE, DATA_SCADENZA, NUMERO, PROGRESSIVO};
        case 11:
            return {TIPO_CONTO,
                    GRUPPO,
                    CONTO,
                    SOTTOCONTO,
                    CHIUSA,
                    DATA_DOCUMENTO,
                    NUMERO_DOCUMENTO,
                    ATTIVITA_PRIMANOTA,
                    FILIALE_PRIMANOTA,
                    DATA_SCADENZA,
                    NUMERO,
                    PROGRESSIVO};
        case 12:
            // The document number is the fifth column, after the date and the invoicing data.
            // FilterKey12 and SetKey12 put a prefix of it in this place.
            return {DATA_DOCUMENTO,    ATTIVITA_FATTURAZIONE, FILIALE_FATTURAZIONE,
                    CNUM_FATTURAZIONE, NUMERO_DOCUMENTO,      NUMERO,
                    PROGRESSIVO};
        default:
            return {};
    }
}

// MAX_DATE() is what the loads below pass as the upper end of the due date, and for that field it
// counts as no limit. get_if gives null when the limit holds something other than an int32_t, and
// the answer is then false. The same value on another date, such as DATA_DOCUMENTO, stays a real
// limit.
bool cUniBusCNTSCA::senzaLimite(int campo, const Valore& limite) const {
    const auto* giorno = std::get_if<int32_t>(&limite);
    return campo == DATA_SCADENZA && giorno != nullptr && *giorno == cUniEnv01::MAX_DATE();
}

int cUniBusCNTSCA::FilterKey12(int32_t dataDocumento, const std::string& attivitaFatturazione,
                               int32_t filialeFatturazione, int32_t cNumFatturazione,
                               const std::string& prefissoNumeroDocumento, int32_t numero,
                               int32_t progressivo) {
    // The values follow campiChiave(12) one for one. Text goes through testo() to become a Valore,
    // while numbers and dates pass as they are.
    return FilterKey(12, {dataDocumento, testo(attivitaFatturazione), filialeFatturazione,
                          cNumFatturazione, testo(prefissoNumeroDocumento), numero, progressivo});
}

// The load identifiers whose records the class itself filters by their open/closed state.
constexpr std::string_view LOAD_PARCELLA = "cUniBusCNTSCA.Load_Scadenze_Parcella";
constexpr std::string_view LOAD_LEGATE = "cUniBusCNTSCA.Load_Scadenze_Legate";
// The largest int32_t, used as the upper end of a range so that the NUMERO part of the key shuts
// no deadline out.
constexpr int32_t ULTIMO_NUMERO = 2147483647;
// The largest signed 16-bit value, used in the same way for the last part of the key.
constexpr int32_t ULTIMO_PROGRESSIVO = 32767;

// Reads the current record, so it has to be called while the deadline being worked on is still the
// current one. Deadline 15 gives "Scadenza n.15 del " followed by its due date.
std::string cUniBusCNTSCA::testoRecordAvanzamento() {
    return "Scadenza n." + std::to_string(FldNumero()) + " del " + testoData(FldDataScadenza());
}

// A view name exists for type 0; other types get an empty string.
std::string cUniBusCNTSCA::nomeVista(int tipoVista) const {
    return tipoVista == 0 ? "UNICSCV2" : std::string{};
}

// Tests the current record against the choice stored by the last load. A value that is neither
// ScadenzaSoloAperte nor ScadenzaSoloChiuse keeps open and closed deadlines alike.
bool cUniBusCNTSCA::tenutaDallaScelta() {
    if (scadenzaChiusaAperta_ == ScadenzaSoloAperte) return !FldScadenzaChiusa();
    if (scadenzaChiusaAperta_ == ScadenzaSoloChiuse) return FldScadenzaChiusa();
    return true;
}

// Answers 0 to keep the current record and 1 to pass over it. The choice is applied to the two
// loads named above and to no others, so a value left in scadenzaChiusaAperta_ by an earlier call
// can't filter a load with a different identifier.
int cUniBusCNTSCA::azioneCaricamento() {
    const std::string& id = argomentiLoad().idLoad;
    if (id != LOAD_PARCELLA && id != LOAD_LEGATE) return 0;
    return tenutaDallaScelta() ? 0 : 1;
}

// Gathers the deadlines tied to one accounting line. There is no key range to walk here: the links
// archive gives number and progressive of each linked record, and ReadScadenza fetches them one at
// a time. The result is 0 even if nothing matches or no links companion is available, and -1 if an
// archive can't be opened or an exception is thrown.
int cUniBusCNTSCA::LoadScadenzePrimaNota(int32_t annoRegistrazione, int32_t numeroRegistrazione,
                                         int32_t rigaRegistrazione, int32_t scadenzaChiusaAperta,
                                         bool getItems) {
    constexpr std::string_view MEMBRO = ".LoadScadenzePrimaNota";
    int esito = 0;
    try {
        // Has to come before the loop, where tenutaDallaScelta reads it for every deadline found.
        scadenzaChiusaAperta_ = scadenzaChiusaAperta;
        // The list is emptied before anything is opened, so a load that fails leaves no items from
        // the previous one.
        if (getItems) Items()->Clear();
        InitIstance(CompagnoCollegamenti);
        if (!collegamenti_) return 0;
        CollegamentiPrimaNota& c = *collegamenti_;
        // -1 means that there is no key to put back at the end.
        int chiaveCollegamenti = -1;
        if (!c.IsArchivioClosed()) {
            // The links archive is already in use, so its key is remembered before key 0 is set.
            // Without this, the code that was using it would go on with a different order of
            // records.
            chiaveCollegamenti = c.IndexKey();
            c.ImpostaIndexKey(0);
        }
        // Decides how the links archive is left at the end: true leads to closing it, false to
        // restoring the remembered key.
        const bool collegamentiAperti = apriCollegamenti() && !c.IsArchivioClosed();
        {
            // The deadline archive is held on key 0 for the whole loop, inside which each
            // ReadScadenza makes its own UsoArchivio on the same key. The enclosing braces end
            // this use before the links archive is dealt with.
            UsoArchivio uso(*this, 0, true);
            if (c.IsArchivioClosed() || !uso.aperto()) {
                esito = -1;
            } else if (c.LoadCollegamentiPrimaNota(annoRegistrazione, numeroRegistrazione,
                                                   rigaRegistrazione) != -1) {
                for (int32_t i = 0; i < c.NumeroItems(); ++i) {
                    c.SelezionaItem(i);
                    const int32_t tipo = c.FldTipoRecordCollegato();
                    // The links can point to other kinds of record; types 1 and 2 are the ones
                    // read as deadlines here.
                    if (tipo != 1 && tipo != 2) continue;
                    // A linked deadline that can't be read is passed over, and the rest of the
                    // list still loads. On success it becomes the current record, which the next
                    // lines use.
                    if (ReadScadenza(c.FldNumeroCollegato(), c.FldProgressivoCollegato()) != 0)
                        continue;
                    if (!tenutaDallaScelta()) continue;
                    // Taken from the current record, so ReadScadenza must have succeeded before
                    // this line.
                    std::string chiave = GetItemKey();
                    int azione = 0;
                    // The link object has the last word: azione starts at 0, and any other value
                    // after the call leaves the deadline out.
                    LinkObject()->CheckLoad("cUniBusCNTSCA.Load_Scadenze_Pn", azione, chiave);
                    if (azione != 0) continue;
                    // With getItems false the deadlines are still read, filtered and offered to
                    // CheckLoad, but none is stored.
                    if (getItems) {
                        auto item = std::make_shared<ItemRecord>();
                        // The item is filled at once, because the next ReadScadenza replaces the
                        // current record.
                        item->ImpostaBuffer(record().Buffer());
                        item->ImpostaKey(chiave);
                        Items()->Add(std::move(item), chiave);
                    }
                }
            }
        }
        if (collegamentiAperti) {
            // With OttimizzaCicli() on, the links archive is left open for the calls that follow.
            if (!OttimizzaCicli()) c.CloseArchivio();
        } else if (chiaveCollegamenti >= 0) {
            c.ImpostaIndexKey(chiaveCollegamenti);
        }
    } catch (...) {
        Error()->AddError(membro(MEMBRO));
        return -1;
    }
    // An exception is recorded as an error in the handler above; a plain -1 adds the name of this
    // method to the trace.
    if (esito == -1) Error()->Trace().push_back(membro(MEMBRO));
    return esito;
}

// Builds the key under which a deadline sits in Items(). GetItemKey(12, 3) gives "K|12|3". A
// progressive of 0 means "use the current record" for both parts, so GetItemKey(12, 0) with
// deadline 40/1 current gives "K|40|1" and the 12 is ignored.
std::string cUniBusCNTSCA::GetItemKey(int32_t numero, int32_t progressivo) {
    try {
        if (progressivo != 0) return fmt::format("K|{}|{}", numero, progressivo);
        return fmt::format("K|{}|{}", FldNumero(), FldProgressivo());
    } catch (...) {
        Error()->AddError(membro(".GetItemKeyN()"));
        return {};
    }
}

// Common frame of the range loads: it opens the archive on the wanted key, lets the caller write
// the two ends of the range and runs Load. The callers differ in their key, mode, block and
// identifier, and the identifier is what azioneCaricamento looks at.
int cUniBusCNTSCA::caricaIntervallo(std::string_view testoMembro, int chiave, int modo, int blocco,
                                    const std::string& idLoad, bool getItems,
                                    const std::function<void()>& scriviChiavi) {
    // Starting from -1 makes an archive that can't be opened count as a failure without a branch
    // of its own.
    int esito = -1;
    try {
        UsoArchivio uso(*this, chiave, true, modo, blocco);
        if (uso.aperto()) {
            // The ends are written after the archive is open on this key and before Load reads
            // from it; the order of these two calls matters.
            scriviChiavi();
            esito = Load(idLoad, getItems, true, false, false);
        }
    } catch (...) {
        Error()->AddError(membro(testoMembro));
        return -1;
    }
    if (esito == -1) Error()->Trace().push_back(membro(testoMembro));
    return esito;
}

// Loads the deadlines of one document of a customer, in due-date order, through key 1. The
// customer's code takes the SOTTOCONTO place, with group and account at 0.
int cUniBusCNTSCA::LoadScadenzeParcella(int32_t codiceCliente, int32_t tipoParcella,
                                        int32_t annoDocumento, int32_t numeroParcella,
                                        const std::string& sezionaleDocumento,
                                        int32_t scadenzaChiusaAperta, bool getItems) {
    // Stored first, because azioneCaricamento consults it for the records of this load.
    scadenzaChiusaAperta_ = scadenzaChiusaAperta;
    const std::string tipoConto = fnValueTipoContoFromEnum(ContoCliente);
    // The key holds stored codes, so the enum values are converted before they go into it.
    const std::string tipo = fnValueTipoDocumentoFromEnum(tipoParcella);
    // The lambda captures the local strings by reference. They outlive it, since caricaIntervallo
    // calls it before returning.
    return caricaIntervallo(
        ".LoadScadenzeParcella", 1, 1, 1, std::string(LOAD_PARCELLA), getItems, [&] {
            // The two calls agree on the first eight values and differ in the last three. For
            // document number 12 the range runs from (..., 12, 0, 0, 0) to (..., 12, MAX_DATE(),
            // 2147483647, 32767), which takes in every due date of that document. The closing true
            // marks the upper end.
            SetKey1(tipoConto, 0, 0, codiceCliente, annoDocumento, tipo, sezionaleDocumento,
                    numeroParcella, 0, 0, 0);
            SetKey1(tipoConto, 0, 0, codiceCliente, annoDocumento, tipo, sezionaleDocumento,
                    numeroParcella, cUniEnv01::MAX_DATE(), ULTIMO_NUMERO, ULTIMO_PROGRESSIVO, true);
        });
}

// Loads the deadlines that share a link, in due-date order. Deadlines without a link hold 0, so a
// codiceLegame of 0 asks for the unlinked ones and not for an empty result.
int cUniBusCNTSCA::LoadScadenzeLegate(int32_t codiceLegame, int32_t scadenzaChiusaAperta,
                                      bool getItems) {
    scadenzaChiusaAperta_ = scadenzaChiusaAperta;
    return caricaIntervallo(
        ".LoadScadenzeLegate", 8, 3, 2, std::string(LOAD_LEGATE), getItems, [&] {
            // For link 5 the range goes from (5, 0, 0, 0) to (5, MAX_DATE(), 2147483647, 32767),
            // so link 6 is already outside it.
            SetKey8(codiceLegame, 0, 0, 0);
            SetKey8(codiceLegame, cUniEnv01::MAX_DATE(), ULTIMO_NUMERO, ULTIMO_PROGRESSIVO, true);
        });
}

// Gives the current record its starting state. The closed flag gets a written "N" and is not left
// blank: it is a column of keys 3, 4, 5, 9 and 11, where a blank would sort an open deadline apart
// from the others.
void cUniBusCNTSCA::scriviDefault() {
    ImpostaFldScadenzaAttivaPassiva(ScadenzaAttiva);
    ImpostaFldScadenzaChiusa(false);
    ImpostaFldEffettoStampato(false);
    ImpostaFldScadenzaContabilizzata(false);
    ImpostaFldRaggruppamentoScadenze(false);
    // The RID and RiBa marks go; a credit-transfer mark stays.
    ImpostaFldRIDElaborata(false);
    // Called with false, marcaElaborata blanks field 34 when it holds the caller's own mark, which
    // is why "F" survives both calls.
    ImpostaFldRIBAElaborata(false);
}

// Looks up one deadline by number and progressive and makes it the current record. The result is 0
// when it was read, as LoadScadenzePrimaNota expects, and -1 when the archive couldn't be opened;
// other values come from Read.
int cUniBusCNTSCA::ReadScadenza(int32_t numero, int32_t progressivo, bool bloccato,
                                bool riposiziona) {
    // This is also the result after an exception, so such a failure returns 1 with its details on
    // Error(), not -1.
    int esito = 1;
    try {
        {
            UsoArchivio uso(*this, 0, true);
            if (!uso.aperto()) {
                esito = -1;
            } else {
                // Key 0 must be the active key at this point, which the UsoArchivio above sees to.
                SetKey0(numero, progressivo);
                esito = Read(bloccato, riposiziona);
            }
        }
        if (esito == -1) Error()->Trace().push_back(membro(".ReadScadenza()"));
    } catch (...) {
        Error()->AddError(membro(".ReadScadenza()"));
    }
    return esito;
}

// The SetKeyN methods pass their values in the order of campiChiave(N). The values carry no column
// names, so two numbers in the wrong order compile and simply search the wrong place: a change to
// a key has to be made in both spots. With filtro false the start of a range is written, with true
// its end.
void cUniBusCNTSCA::SetKey0(int32_t n, int32_t p, bool filtro) {
    SetKey(0, {n, p}, filtro);
}
void cUniBusCNTSCA::SetKey1(const std::string& tc, int32_t g, int32_t c, int32_t s, int32_t anno,
                            const std::string& tp, const std::string& sez, int32_t np, int32_t ds,
                            int32_t n, int32_t p, bool filtro) {
    SetKey(1, {testo(tc), g, c, s, anno, testo(tp), testo(sez), np, ds, n, p}, filtro);
}
// Here the due date ds follows the three account numbers, while in SetKey3 it precedes them. All
// four are int32_t, so the compiler won't notice a swap.
void cUniBusCNTSCA::SetKey2(const std::string& tc, int32_t g, int32_t c, int32_t s, int32_t ds,
                            int32_t n, int32_t p, bool filtro) {
    SetKey(2, {testo(tc), g, c, s, ds, n, p}, filtro);
}
// ap, ch and tc are the stored codes, not enum numbers; the closed flag ch, for instance, is "S"
// or "N".
void cUniBusCNTSCA::SetKey3(const std::string& ap, const std::string& ch, const std::string& tc,
                            int32_t ds, int32_t g, int32_t c, int32_t s, int32_t n, int32_t p,
                            bool filtro) {
    SetKey(3, {testo(ap), testo(ch), testo(tc), ds, g, c, s, n, p}, filtro);
}
void cUniBusCNTSCA::SetKey4(const std::string& ap, const std::string& ch, const std::string& tc,
                            int32_t g, int32_t c, int32_t s, int32_t ds, int32_t n, int32_t p,
                            bool filtro) {
    // Covers all positions: the start takes "A" and the end takes "z". In byte order these are 65
    // and 122, so letter codes of either case lie between them. Use SetKey4N to hold the position
    // to one value.
    SetKey4N(ap, ch, tc, g, c, s, filtro ? "z" : "A", ds, n, p, filtro);
}
void cUniBusCNTSCA::SetKey4N(const std::string& ap, const std::string& ch, const std::string& tc,
                             int32_t g, int32_t c, int32_t s, const std::string& pos, int32_t ds,
                             int32_t n, int32_t p, bool filtro) {
    SetKey(4, {testo(ap), testo(ch), testo(tc), g, c, s, testo(pos), ds, n, p}, filtro);
}
void cUniBusCNTSCA::SetKey5(const std::string& ap, const std::string& ch, int32_t ds, int32_t n,
                            int32_t p, bool filtro) {
    SetKey(5, {testo(ap), testo(ch), ds, n, p}, filtro);
}
void cUniBusCNTSCA::SetKey6(int32_t dd, int32_t nd, int32_t ds, int32_t ne, int32_t n, int32_t p,
                            bool filtro) {
    SetKey(6, {dd, nd, ds, ne, n, p}, filtro);
}
// tipo is the payment type as stored in the record. GetNextNumeroEffetto converts its enum value
// before calling this.
void cUniBusCNTSCA::SetKey7(const std::string& ap, int32_t anno, int32_t tipo, int32_t ne,
                            int32_t n, int32_t p, bool filtro) {
    SetKey(7, {testo(ap), anno, tipo, ne, n, p}, filtro);
}
void cUniBusCNTSCA::SetKey8(int32_t legame, int32_t ds, int32_t n, int32_t p, bool filtro) {
    SetKey(8, {legame, ds, n, p}, filtro);
}
// Same sequence as key 4 without the account, so deadlines of different accounts mix within one
// position.
void cUniBusCNTSCA::SetKey9(const std::string& ap, const std::string& ch, const std::string& pos,
                            int32_t ds, int32_t n, int32_t p, bool filtro) {
    SetKey(9, {testo(ap), testo(ch), testo(pos), ds, n, p}, filtro);
}
// The state ch stands after the account here, whereas keys 3, 4, 5 and 9 have it in second place.
void cUniBusCNTSCA::SetKey11(const std::string& tc, int32_t g, int32_t c, int32_t s,
                             const std::string& ch, int32_t dd, const std::string& nd,
                             const std::string& att, int32_t fil, int32_t ds, int32_t n, int32_t p,
                             bool filtro) {
    SetKey(11, {testo(tc), g, c, s, testo(ch), dd, testo(nd), testo(att), fil, ds, n, p}, filtro);
}
void cUniBusCNTSCA::SetKey12(int32_t dd, const std::string& att, int32_t fil, int32_t cnum,
                             const std::string& prefisso, int32_t n, int32_t p, bool filtro) {
    SetKey(12, {dd, testo(att), fil, cnum, testo(prefisso), n, p}, filtro);
}

// The result stays below MAX_LONG: from MAX_LONG - 2 it gives MAX_LONG - 1, and from MAX_LONG - 1
// it gives -2, meaning that the numbers are used up. GetNextNumeroEffetto needs that gap, since it
// searches from MAX_LONG as a value above every effect.
int32_t cUniBusCNTSCA::successivo(int32_t n) {
    return n < cUniEnv01::MAX_LONG - 1 ? n + 1 : -2;
}

// Common frame of the numbering methods: it opens the archive on the key whose order the search
// relies on and runs the search inside the try block. A positive result is the free number, -1 an
// archive failure and -2 an exhausted range. After an exception the result is the initial 1, with
// the error noted on Error().
int32_t cUniBusCNTSCA::numera(const std::string& testoMembro, int chiave,
                              const std::function<int32_t()>& cerca) {
    int32_t esito = 1;
    try {
        UsoArchivio uso(*this, chiave, true);
        if (!uso.aperto()) {
            Error()->Trace().push_back(membro(testoMembro));
            return -1;
        }
        esito = cerca();
    } catch (...) {
        Error()->AddError(membro(testoMembro));
        return esito;
    }
    if (esito == -1) Error()->Trace().push_back(membro(testoMembro));
    return esito;
}

// Takes the last record in key order and adds one to its field. This holds only if indice is the
// leading column of the key opened by numera; under another order the last record need not have
// the highest value.
int32_t cUniBusCNTSCA::ultimoPiuUno(const std::string& testoMembro, int indice) {
    auto& r = record();
    const int stato = r.MoveLast();
    // Movement results have three cases: negative is a failure, positive means there is no such
    // record, and 0 means that the record is now current.
    if (stato < 0) {
        segnalaArchivio(testoMembro, true, "<Requery>");
        return -1;
    }
    if (stato > 0) return 1;  // an empty archive
    // A last value of 57 gives 58. std::get throws if the field doesn't hold an int32_t, and
    // numera catches that.
    return successivo(std::get<int32_t>(valore(GetMacro(indice))));
}

// Uses key 0, which leads with the number. Nothing is written, so a second call made before the
// new deadline is saved returns the same number. As a side effect the last deadline becomes the
// current record.
int32_t cUniBusCNTSCA::GetNextNumero() {
    const std::string testoMembro = ".GetNextNumero()";
    return numera(testoMembro, 0, [&] { return ultimoPiuUno(testoMembro, NUMERO); });
}

int32_t cUniBusCNTSCA::GetNextLegame() {
    // Key 8 leads with the link: the last record holds the highest one, and deadlines without a
    // link (0) sort first.
    const std::string testoMembro = ".GetNextLegame()";
    // If no deadline is linked yet, the last record holds 0 and the first link handed out is 1.
    return numera(testoMembro, 8, [&] { return ultimoPiuUno(testoMembro, LEGAME); });
}

// Finds the next progressive within one deadline number. With 7/1, 7/2 and 9/1 in the archive,
// number 7 gives 3: the search from (8, 0) lands on 9/1 and one step back is 7/2. Number 8 lands
// on the same pair, but 7/2 isn't its own, so the result is 1.
int32_t cUniBusCNTSCA::GetNextProgressivo(int32_t numero) {
    const std::string testoMembro = ".GetNextProgressivo()";
    return numera(testoMembro, 0, [&]() -> int32_t {
        auto& r = record();
        // The first record of the following numbers, then the one before it; the archive's last
        // when the number is the highest in use.
        int stato = 1;
        // At the top value numero + 1 would overflow, so the search is skipped and stato stays at
        // 1, which leads to MoveLast below.
        if (numero < cUniEnv01::MAX_LONG) {
            SetKey0(numero + 1, 0);
            stato = r.Requery();
        }
        // 0 means that a record with a higher number was found, so the wanted one lies just before
        // it. In the other cases the last record of the archive is the candidate.
        stato = stato == 0 ? r.MovePrevious() : r.MoveLast();
        if (stato < 0) {
            segnalaArchivio(testoMembro, true, "<Requery>");
            return -1;
        }
        // Covers an empty archive, no record before the one found, and a neighbour with another
        // number. In all three the number has no progressive yet.
        if (stato > 0 || std::get<int32_t>(valore(GetMacro(NUMERO))) != numero) return 1;
        const int32_t ultimo = std::get<int32_t>(valore(GetMacro(PROGRESSIVO)));
        // The highest progressive allowed here is MAX_LONG itself, one more than successivo would
        // give.
        return ultimo < cUniEnv01::MAX_LONG ? ultimo + 1 : -2;
    });
}

// Effects are numbered separately for each side, year and payment type. The method goes to the end
// of that group in key 7 and steps back onto its last effect.
int32_t cUniBusCNTSCA::GetNextNumeroEffetto(int32_t attivaPassiva, int32_t annoEffetto,
                                            int32_t tipoPagamento) {
    const std::string testoMembro = ".GetNextNumeroEffetto()";
    return numera(testoMembro, 7, [&]() -> int32_t {
        auto& r = record();
        // Key 7 holds stored codes, while the parameters are enum numbers. Both forms are needed:
        // the codes for the search and the numbers for the check on the group below.
        const std::string lato = fnValueScadenzaAttivaPassivaFromEnum(attivaPassiva);
        const int32_t pagamento = fnValueTipoPagamentoFromEnum(tipoPagamento);
        // A start key above every effect of the group; the record before it is the group's last.
        SetKey7(lato, annoEffetto, pagamento, cUniEnv01::MAX_LONG, cUniEnv01::MAX_LONG,
                cUniEnv01::MAX_INT);
        int stato = r.Requery();
        if (stato < 0) {
            segnalaArchivio(testoMembro, true, "<Requery>");
            return -1;
        }
        // Nothing lies above the start key, so if the group has effects, they end the archive and
        // its last record is the one to look at.
        if (stato > 0) {
            if (r.MoveLast() != 0) return 1;
        } else {
            stato = r.MovePrevious();
            if (stato < 0) {
                segnalaArchivio(testoMembro, true, "<MovePrevious>");
                return -1;
            }
            // The search stopped at the first record of the archive, so no effect comes before the
            // start key and the group is empty.
            if (stato > 0) return 1;
        }
        // The step back can land in a neighbouring group. Asking for a new year without effects,
        // for instance, may reach the last effect of the year before, and the number then has to
        // start from 1 and not go on from there. If the group's own last effect is 41, the result
        // is 42.
        const bool delGruppo =
            fnEnumScadenzaAttivaPassivaFromValue(
                std::get<std::string>(valore(GetMacro(ATTIVA_PASSIVA)))) == attivaPassiva &&
            std::get<int32_t>(valore(GetMacro(ANNO_EFFETTO))) == annoEffetto &&
            fnEnumTipoPagamentoFromValue(std::get<int32_t>(valore(GetMacro(TIPO_PAGAMENTO)))) ==
                tipoPagamento;
        if (!delGruppo) return 1;
        return successivo(std::get<int32_t>(valore(GetMacro(NUMERO_EFFETTO))));
    });
}

// The numbering of slips belongs to the companion object, and this method passes it just the year:
// two dates in the same year make the same request. -1 means a missing companion or a failure
// reported by it; after an exception the result is the initial 0.
int32_t cUniBusCNTSCA::GetNextNumeroDistinta(int32_t dataDistinta) {
    // The name goes through membro() here, because there is no numera call to do it later.
    const std::string testoMembro = membro(".GetNextNumeroDistinta");
    int32_t esito = 0;
    try {
        InitIstance(CompagnoDistinte);
        if (!distinte_) return -1;
        esito = distinte_->GetNextNumero(core::dataDaNumero(dataDistinta).anno);
        if (esito == -1) Error()->Trace().push_back(testoMembro);
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

// Reads a text field without losing the difference between blank and empty. Trailing NULs go
// first; then "\0\0" gives "", "  " gives a single space and "A  " gives "A". The two file-format
// fields use it so that a one-space code reaches their conversion intact.
std::string cUniBusCNTSCA::codiceConSpazio(int indice) {
    std::string_view t = campo(GetMacro(indice)).Testo();
    while (!t.empty() && t.back() == '\0')
        t.remove_suffix(1);
    if (t.empty() || t.find_first_not_of(' ') == std::string_view::npos)
        return std::string(t.substr(0, t.empty() ? 0 : 1));
    // No check for empty is needed: the return above has dealt with text made of spaces, so at
    // least one other character is left to stop the loop.
    while (t.back() == ' ')
        t.remove_suffix(1);
    // Returned as a string of its own, because t is only a view of text held elsewhere.
    return std::string(t);
}

// Dec keeps an amount as a whole number multiplied by SCALA, and the division turns it back. The
// quotient is a double, so exact comparisons between amounts read this way can fail.
double cUniBusCNTSCA::importo(int indice) {
    const auto v = valore(GetMacro(indice));
    return static_cast<double>(std::get<core::Dec>(v).scalato()) /
           static_cast<double>(core::Dec::SCALA);
}

void cUniBusCNTSCA::scriviImporto(int indice, double v) {
    scrivi(GetMacro(indice), core::Dec::daScalato(static_cast<core::Dec::Grezzo>(
                                 std::llround(v * static_cast<double>(core::Dec::SCALA)))));
}

// Setting a mark overwrites whatever is there; clearing it acts only on the same mark. With "D" in
// the field, marking "S" as false changes nothing, while marking it as true replaces "D" and the
// RID mark is lost.
void cUniBusCNTSCA::marcaElaborata(std::string_view marca, bool elaborata) {
    if (elaborata)
        scrivi(GetMacro(FILE_ELABORATO), testo(marca));
    else if (codice(FILE_ELABORATO) == marca)
        scrivi(GetMacro(FILE_ELABORATO), testo(" "));
}

// From here on the accessors name their fields by position in NOMI_CAMPI: 0 is NUMERO, 1 is
// PROGRESSIVO. The readers look at the current record and the writers change that same record. A
// writer doesn't save the deadline by itself.
int32_t cUniBusCNTSCA::FldNumero() {
    return numero(0);
}
void cUniBusCNTSCA::ImpostaFldNumero(int32_t v) {
    scrivi(GetMacro(0), v);
}

int32_t cUniBusCNTSCA::FldProgressivo() {
    return numero(1);
}
void cUniBusCNTSCA::ImpostaFldProgressivo(int32_t v) {
    scrivi(GetMacro(1), v);
}

// The record holds a text code and callers see an enum number. The two conversion functions have
// to stay inverses of each other, or a value written here would read back as another.
int32_t cUniBusCNTSCA::FldScadenzaAttivaPassiva() {
    return fnEnumScadenzaAttivaPassivaFromValue(codice(6));
}
void cUniBusCNTSCA::ImpostaFldScadenzaAttivaPassiva(int32_t v) {
    scrivi(GetMacro(6), testo(fnValueScadenzaAttivaPassivaFromEnum(v)));
}

int32_t cUniBusCNTSCA::FldTipoScadenze() {
    return fnEnumTipoScadenzeFromValue(codice(5));
}
void cUniBusCNTSCA::ImpostaFldTipoScadenze(int32_t v) {
    scrivi(GetMacro(5), testo(fnValueTipoScadenzeFromEnum(v)));
}

// POSIZIONE is a column of keys 4 and 9, so changing it also changes where the deadline is found
// through them.
int32_t cUniBusCNTSCA::FldPosizione() {
    return fnEnumPosizioneFromValue(codice(4));
}
void cUniBusCNTSCA::ImpostaFldPosizione(int32_t v) {
    scrivi(GetMacro(4), testo(fnValuePosizioneFromEnum(v)));
}

int32_t cUniBusCNTSCA::FldTipoConto() {
    return fnEnumTipoContoFromValue(codice(10));
}
void cUniBusCNTSCA::ImpostaFldTipoConto(int32_t v) {
    scrivi(GetMacro(10), testo(fnValueTipoContoFromEnum(v)));
}

int32_t cUniBusCNTSCA::FldGruppo() {
    return numero(11);
}
void cUniBusCNTSCA::ImpostaFldGruppo(int32_t v) {
    scrivi(GetMacro(11), v);
}

int32_t cUniBusCNTSCA::FldConto() {
    return numero(12);
}
void cUniBusCNTSCA::ImpostaFldConto(int32_t v) {
    scrivi(GetMacro(12), v);
}

// For customers this holds the code that LoadScadenzeParcella searches by.
int32_t cUniBusCNTSCA::FldSottocontoSoggetto() {
    return numero(13);
}
void cUniBusCNTSCA::ImpostaFldSottocontoSoggetto(int32_t v) {
    scrivi(GetMacro(13), v);
}

std::string cUniBusCNTSCA::FldAttivitaPrimanota() {
    return codice(19);
}
void cUniBusCNTSCA::ImpostaFldAttivitaPrimanota(const std::string& v) {
    scrivi(GetMacro(19), testo(v));
}

int32_t cUniBusCNTSCA::FldFilialePrimaNota() {
    return numero(20);
}
void cUniBusCNTSCA::ImpostaFldFilialePrimaNota(int32_t v) {
    scrivi(GetMacro(20), v);
}

// Dates travel as an int32_t. This one is a column of all the keys except 0, 7 and 12, so a
// changed due date reorders the deadline in the others.
int32_t cUniBusCNTSCA::FldDataScadenza() {
    return numero(2);
}
void cUniBusCNTSCA::ImpostaFldDataScadenza(int32_t v) {
    scrivi(GetMacro(2), v);
}

int32_t cUniBusCNTSCA::FldCodicePagamento() {
    return numero(23);
}
void cUniBusCNTSCA::ImpostaFldCodicePagamento(int32_t v) {
    scrivi(GetMacro(23), v);
}

// The payment type is stored as a number, so it goes through numero() and a plain write; the other
// enum fields are stored as text.
int32_t cUniBusCNTSCA::FldTipoPagamento() {
    return fnEnumTipoPagamentoFromValue(numero(24));
}
void cUniBusCNTSCA::ImpostaFldTipoPagamento(int32_t v) {
    scrivi(GetMacro(24), fnValueTipoPagamentoFromEnum(v));
}

int32_t cUniBusCNTSCA::FldTipoParcella() {
    return fnEnumTipoDocumentoFromValue(codice(15));
}
void cUniBusCNTSCA::ImpostaFldTipoParcella(int32_t v) {
    scrivi(GetMacro(15), testo(fnValueTipoDocumentoFromEnum(v)));
}

std::string cUniBusCNTSCA::FldSezionaleDocumento() {
    return codice(21);
}
void cUniBusCNTSCA::ImpostaFldSezionaleDocumento(const std::string& v) {
    scrivi(GetMacro(21), testo(v));
}

int32_t cUniBusCNTSCA::FldAnnoDocumento() {
    return numero(14);
}
void cUniBusCNTSCA::ImpostaFldAnnoDocumento(int32_t v) {
    scrivi(GetMacro(14), v);
}

// The numeric document number used by key 1. FldNumeroDocumento is a separate text field used by
// keys 11 and 12, and writing one leaves the other as it was.
int32_t cUniBusCNTSCA::FldNumeroParcella() {
    return numero(17);
}
void cUniBusCNTSCA::ImpostaFldNumeroParcella(int32_t v) {
    scrivi(GetMacro(17), v);
}

std::string cUniBusCNTSCA::FldNumeroDocumento() {
    return codice(16);
}
void cUniBusCNTSCA::ImpostaFldNumeroDocumento(const std::string& v) {
    scrivi(GetMacro(16), testo(v));
}

int32_t cUniBusCNTSCA::FldDataDocumento() {
    return numero(18);
}
void cUniBusCNTSCA::ImpostaFldDataDocumento(int32_t v) {
    scrivi(GetMacro(18), v);
}

// Amounts pass through importo and scriviImporto, so a value with more decimals than Dec keeps
// reads back rounded.
double cUniBusCNTSCA::FldTotaleDocumento() {
    return importo(22);
}
void cUniBusCNTSCA::ImpostaFldTotaleDocumento(double v) {
    scriviImporto(22, v);
}

int32_t cUniBusCNTSCA::FldCodiceBancaAzienda() {
    return numero(63);
}
void cUniBusCNTSCA::ImpostaFldCodiceBancaAzienda(int32_t v) {
    scrivi(GetMacro(63), v);
}

int32_t cUniBusCNTSCA::FldCodiceBancaSoggetto() {
    return numero(64);
}
void cUniBusCNTSCA::ImpostaFldCodiceBancaSoggetto(int32_t v) {
    scrivi(GetMacro(64), v);
}

int32_t cUniBusCNTSCA::FldNumeroRataEffetto() {
    return numero(25);
}
void cUniBusCNTSCA::ImpostaFldNumeroRataEffetto(int32_t v) {
    scrivi(GetMacro(25), v);
}

int32_t cUniBusCNTSCA::FldNumeroDistinta() {
    return numero(26);
}
void cUniBusCNTSCA::ImpostaFldNumeroDistinta(int32_t v) {
    scrivi(GetMacro(26), v);
}

int32_t cUniBusCNTSCA::FldDataDistinta() {
    return numero(27);
}
void cUniBusCNTSCA::ImpostaFldDataDistinta(int32_t v) {
    scrivi(GetMacro(27), v);
}

double cUniBusCNTSCA::FldImportoScadenza() {
    return importo(36);
}
void cUniBusCNTSCA::ImpostaFldImportoScadenza(double v) {
    scriviImporto(36, v);
}

int32_t cUniBusCNTSCA::FldDataEffetto() {
    return numero(28);
}
void cUniBusCNTSCA::ImpostaFldDataEffetto(int32_t v) {
    scrivi(GetMacro(28), v);
}

// Together with the side and the payment type, this year forms the group in which
// GetNextNumeroEffetto counts.
int32_t cUniBusCNTSCA::FldAnnoScadenzaEffetto() {
    return numero(29);
}
void cUniBusCNTSCA::ImpostaFldAnnoScadenzaEffetto(int32_t v) {
    scrivi(GetMacro(29), v);
}

int32_t cUniBusCNTSCA::FldNumeroEffetto() {
    return numero(30);
}
void cUniBusCNTSCA::ImpostaFldNumeroEffetto(int32_t v) {
    scrivi(GetMacro(30), v);
}

int32_t cUniBusCNTSCA::FldEffetto() {
    return fnEnumEffettoScadenzaFromValue(codice(31));
}
void cUniBusCNTSCA::ImpostaFldEffetto(int32_t v) {
    scrivi(GetMacro(31), testo(fnValueEffettoScadenzaFromEnum(v)));
}

// Only "S" counts as yes: a blank or any other code reads as false. The writer stores "S" or "N"
// and never leaves the field blank. The closed, booked and grouped flags below work the same way.
bool cUniBusCNTSCA::FldEffettoStampato() {
    return codice(32) == "S";
}
void cUniBusCNTSCA::ImpostaFldEffettoStampato(bool v) {
    scrivi(GetMacro(32), testo(v ? "S" : "N"));
}

int32_t cUniBusCNTSCA::FldNumeroScadenzaCollegata() {
    return numero(8);
}
void cUniBusCNTSCA::ImpostaFldNumeroScadenzaCollegata(int32_t v) {
    scrivi(GetMacro(8), v);
}

int32_t cUniBusCNTSCA::FldProgressivoScadenzaCollegata() {
    return numero(9);
}
void cUniBusCNTSCA::ImpostaFldProgressivoScadenzaCollegata(int32_t v) {
    scrivi(GetMacro(9), v);
}

std::string cUniBusCNTSCA::FldNote() {
    return codice(37);
}
void cUniBusCNTSCA::ImpostaFldNote(const std::string& v) {
    scrivi(GetMacro(37), testo(v));
}

// The value that LoadScadenzeLegate searches by. GetNextLegame supplies a new one, and 0 stands
// for no link.
int32_t cUniBusCNTSCA::FldLegameGenerazioneAutomatica() {
    return numero(38);
}
void cUniBusCNTSCA::ImpostaFldLegameGenerazioneAutomatica(int32_t v) {
    scrivi(GetMacro(38), v);
}

// The flag behind the open/closed choice of the loads, through tenutaDallaScelta.
bool cUniBusCNTSCA::FldScadenzaChiusa() {
    return codice(3) == "S";
}
void cUniBusCNTSCA::ImpostaFldScadenzaChiusa(bool v) {
    scrivi(GetMacro(3), testo(v ? "S" : "N"));
}

bool cUniBusCNTSCA::FldScadenzaContabilizzata() {
    return codice(7) == "S";
}
void cUniBusCNTSCA::ImpostaFldScadenzaContabilizzata(bool v) {
    scrivi(GetMacro(7), testo(v ? "S" : "N"));
}

bool cUniBusCNTSCA::FldRaggruppamentoScadenze() {
    return codice(33) == "S";
}
void cUniBusCNTSCA::ImpostaFldRaggruppamentoScadenze(bool v) {
    scrivi(GetMacro(33), testo(v ? "S" : "N"));
}

// Shares field 34 with FldRIDElaborata and FldBonificoElaborato, so at most one of the three can
// be true.
bool cUniBusCNTSCA::FldRIBAElaborata() {
    return codice(34) == MARCA_RIBA;
}
void cUniBusCNTSCA::ImpostaFldRIBAElaborata(bool v) {
    marcaElaborata(MARCA_RIBA, v);
}

int32_t cUniBusCNTSCA::FldDataPagamento() {
    return numero(35);
}
void cUniBusCNTSCA::ImpostaFldDataPagamento(int32_t v) {
    scrivi(GetMacro(35), v);
}

std::string cUniBusCNTSCA::FldTipoDocumentoFatturazione() {
    return codice(54);
}
void cUniBusCNTSCA::ImpostaFldTipoDocumentoFatturazione(const std::string& v) {
    scrivi(GetMacro(54), testo(v));
}

std::string cUniBusCNTSCA::FldAttivitaFatturazione() {
    return codice(55);
}
void cUniBusCNTSCA::ImpostaFldAttivitaFatturazione(const std::string& v) {
    scrivi(GetMacro(55), testo(v));
}

// Key 12 doesn't use this number; its fourth column is the separate field 57, read by
// FldCNumFatturazione.
int32_t cUniBusCNTSCA::FldNumeroFatturazone() {
    return numero(58);
}
void cUniBusCNTSCA::ImpostaFldNumeroFatturazone(int32_t v) {
    scrivi(GetMacro(58), v);
}

int32_t cUniBusCNTSCA::FldFilialeFatturazione() {
    return numero(56);
}
void cUniBusCNTSCA::ImpostaFldFilialeFatturazione(int32_t v) {
    scrivi(GetMacro(56), v);
}

int32_t cUniBusCNTSCA::FldCNumFatturazione() {
    return numero(57);
}
void cUniBusCNTSCA::ImpostaFldCNumFatturazione(int32_t v) {
    scrivi(GetMacro(57), v);
}

int32_t cUniBusCNTSCA::FldProgressivoCCAzienda() {
    return numero(61);
}
void cUniBusCNTSCA::ImpostaFldProgressivoCCAzienda(int32_t v) {
    scrivi(GetMacro(61), v);
}

int32_t cUniBusCNTSCA::FldProgressivoCCSoggetto() {
    return numero(62);
}
void cUniBusCNTSCA::ImpostaFldProgressivoCCSoggetto(int32_t v) {
    scrivi(GetMacro(62), v);
}

double cUniBusCNTSCA::FldImportoScadenzaValuta() {
    return importo(49);
}
void cUniBusCNTSCA::ImpostaFldImportoScadenzaValuta(double v) {
    scriviImporto(49, v);
}

double cUniBusCNTSCA::FldImportoDocumentoValuta() {
    return importo(48);
}
void cUniBusCNTSCA::ImpostaFldImportoDocumentoValuta(double v) {
    scriviImporto(48, v);
}

// The exchange rate is stored as a Dec like the amounts, so it keeps no more decimals than they
// do.
double cUniBusCNTSCA::FldFatturaValoreCambio() {
    return importo(50);
}
void cUniBusCNTSCA::ImpostaFldFatturaValoreCambio(double v) {
    scriviImporto(50, v);
}

bool cUniBusCNTSCA::FldRIDElaborata() {
    return codice(34) == MARCA_RID;
}
void cUniBusCNTSCA::ImpostaFldRIDElaborata(bool v) {
    marcaElaborata(MARCA_RID, v);
}

bool cUniBusCNTSCA::FldBonificoElaborato() {
    return codice(34) == MARCA_BONIFICO;
}
void cUniBusCNTSCA::ImpostaFldBonificoElaborato(bool v) {
    marcaElaborata(MARCA_BONIFICO, v);
}

// The pair is stored in reverse order: the number is field 121 and the progressive field 120.
int32_t cUniBusCNTSCA::FldStornoNotaVarNumero() {
    return numero(121);
}
void cUniBusCNTSCA::ImpostaFldStornoNotaVarNumero(int32_t v) {
    scrivi(GetMacro(121), v);
}

int32_t cUniBusCNTSCA::FldStornoNotaVarProgressivo() {
    return numero(120);
}
void cUniBusCNTSCA::ImpostaFldStornoNotaVarProgressivo(int32_t v) {
    scrivi(GetMacro(120), v);
}

// This flag uses "X" and a space, not "S" and "N". Code that compares the raw text has to tell the
// two styles apart.
bool cUniBusCNTSCA::FldFatturaNegativa() {
    return codice(122) == "X";
}
void cUniBusCNTSCA::ImpostaFldFatturaNegativa(bool v) {
    scrivi(GetMacro(122), testo(v ? "X" : " "));
}

// Field 103 is distinct from field 124, read by FldRIDDataMandato. Neither writer updates the
// other.
int32_t cUniBusCNTSCA::FldBancaClienteDataMandatoRID() {
    return numero(103);
}
void cUniBusCNTSCA::ImpostaFldBancaClienteDataMandatoRID(int32_t v) {
    scrivi(GetMacro(103), v);
}

int32_t cUniBusCNTSCA::FldRIDTipoMandato() {
    return fnEnumTipoMandatoRIDFromValue(codice(123));
}
void cUniBusCNTSCA::ImpostaFldRIDTipoMandato(int32_t v) {
    scrivi(GetMacro(123), testo(fnValueTipoMandatoRIDFromEnum(v)));
}

int32_t cUniBusCNTSCA::FldRIDDataMandato() {
    return numero(124);
}
void cUniBusCNTSCA::ImpostaFldRIDDataMandato(int32_t v) {
    scrivi(GetMacro(124), v);
}

int32_t cUniBusCNTSCA::FldProvenienza() {
    return fnEnumTipoMovimentoFromValue(codice(53));
}
void cUniBusCNTSCA::ImpostaFldProvenienza(int32_t v) {
    scrivi(GetMacro(53), testo(fnValueTipoMovimentoFromEnum(v)));
}

int32_t cUniBusCNTSCA::FldNumeroScadenzaRinnovata() {
    return numero(59);
}
void cUniBusCNTSCA::ImpostaFldNumeroScadenzaRinnovata(int32_t v) {
    scrivi(GetMacro(59), v);
}

// The bank and customer details from here on are read from the deadline record itself; no bank or
// customer archive is opened. Changing one affects this deadline and nothing else.
std::string cUniBusCNTSCA::FldDescrizioneBancaAzienda() {
    return codice(67);
}
void cUniBusCNTSCA::ImpostaFldDescrizioneBancaAzienda(const std::string& v) {
    scrivi(GetMacro(67), testo(v));
}

std::string cUniBusCNTSCA::FldDescrizioneBancaSoggetto() {
    return codice(68);
}
void cUniBusCNTSCA::ImpostaFldDescrizioneBancaSoggetto(const std::string& v) {
    scrivi(GetMacro(68), testo(v));
}

std::string cUniBusCNTSCA::FldBancaAziendaAbi() {
    return codice(69);
}
void cUniBusCNTSCA::ImpostaFldBancaAziendaAbi(const std::string& v) {
    scrivi(GetMacro(69), testo(v));
}

std::string cUniBusCNTSCA::FldBancaAziendaCab() {
    return codice(70);
}
void cUniBusCNTSCA::ImpostaFldBancaAziendaCab(const std::string& v) {
    scrivi(GetMacro(70), testo(v));
}

std::string cUniBusCNTSCA::FldBancaAziendaContoCorrente() {
    return codice(71);
}
void cUniBusCNTSCA::ImpostaFldBancaAziendaContoCorrente(const std::string& v) {
    scrivi(GetMacro(71), testo(v));
}

std::string cUniBusCNTSCA::FldBancaAziendaDipendenza() {
    return codice(75);
}
void cUniBusCNTSCA::ImpostaFldBancaAziendaDipendenza(const std::string& v) {
    scrivi(GetMacro(75), testo(v));
}

std::string cUniBusCNTSCA::FldBancaAziendaIndirizzo() {
    return codice(76);
}
void cUniBusCNTSCA::ImpostaFldBancaAziendaIndirizzo(const std::string& v) {
    scrivi(GetMacro(76), testo(v));
}

std::string cUniBusCNTSCA::FldBancaAziendaCap() {
    return codice(77);
}
void cUniBusCNTSCA::ImpostaFldBancaAziendaCap(const std::string& v) {
    scrivi(GetMacro(77), testo(v));
}

std::string cUniBusCNTSCA::FldBancaAziendaLuogo() {
    return codice(78);
}
void cUniBusCNTSCA::ImpostaFldBancaAziendaLuogo(const std::string& v) {
    scrivi(GetMacro(78), testo(v));
}

std::string cUniBusCNTSCA::FldBancaAziendaProvincia() {
    return codice(79);
}
void cUniBusCNTSCA::ImpostaFldBancaAziendaProvincia(const std::string& v) {
    scrivi(GetMacro(79), testo(v));
}

std::string cUniBusCNTSCA::FldBancaClienteAbi() {
    return codice(95);
}
void cUniBusCNTSCA::ImpostaFldBancaClienteAbi(const std::string& v) {
    scrivi(GetMacro(95), testo(v));
}

std::string cUniBusCNTSCA::FldBancaClienteCab() {
    return codice(96);
}
void cUniBusCNTSCA::ImpostaFldBancaClienteCab(const std::string& v) {
    scrivi(GetMacro(96), testo(v));
}

std::string cUniBusCNTSCA::FldBancaClienteIndirizzo() {
    return codice(99);
}
void cUniBusCNTSCA::ImpostaFldBancaClienteIndirizzo(const std::string& v) {
    scrivi(GetMacro(99), testo(v));
}

std::string cUniBusCNTSCA::FldBancaClienteCap() {
    return codice(100);
}
void cUniBusCNTSCA::ImpostaFldBancaClienteCap(const std::string& v) {
    scrivi(GetMacro(100), testo(v));
}

std::string cUniBusCNTSCA::FldBancaClienteLuogo() {
    return codice(101);
}
void cUniBusCNTSCA::ImpostaFldBancaClienteLuogo(const std::string& v) {
    scrivi(GetMacro(101), testo(v));
}

std::string cUniBusCNTSCA::FldBancaClienteProvincia() {
    return codice(102);
}
void cUniBusCNTSCA::ImpostaFldBancaClienteProvincia(const std::string& v) {
    scrivi(GetMacro(102), testo(v));
}

std::string cUniBusCNTSCA::FldClienteRagionesociale() {
    return codice(82);
}
void cUniBusCNTSCA::ImpostaFldClienteRagionesociale(const std::string& v) {
    scrivi(GetMacro(82), testo(v));
}

std::string cUniBusCNTSCA::FldClienteNome() {
    return codice(83);
}
void cUniBusCNTSCA::ImpostaFldClienteNome(const std::string& v) {
    scrivi(GetMacro(83), testo(v));
}

std::string cUniBusCNTSCA::FldClienteCodiceFiscale() {
    return codice(89);
}
void cUniBusCNTSCA::ImpostaFldClienteCodiceFiscale(const std::string& v) {
    scrivi(GetMacro(89), testo(v));
}

std::string cUniBusCNTSCA::FldClientePiva() {
    return codice(90);
}
void cUniBusCNTSCA::ImpostaFldClientePiva(const std::string& v) {
    scrivi(GetMacro(90), testo(v));
}

std::string cUniBusCNTSCA::FldClienteIndirizzo() {
    return codice(84);
}
void cUniBusCNTSCA::ImpostaFldClienteIndirizzo(const std::string& v) {
    scrivi(GetMacro(84), testo(v));
}

std::string cUniBusCNTSCA::FldClienteCap() {
    return codice(85);
}
void cUniBusCNTSCA::ImpostaFldClienteCap(const std::string& v) {
    scrivi(GetMacro(85), testo(v));
}

std::string cUniBusCNTSCA::FldClienteLuogo() {
    return codice(86);
}
void cUniBusCNTSCA::ImpostaFldClienteLuogo(const std::string& v) {
    scrivi(GetMacro(86), testo(v));
}

std::string cUniBusCNTSCA::FldClienteProvincia() {
    return codice(87);
}
void cUniBusCNTSCA::ImpostaFldClienteProvincia(const std::string& v) {
    scrivi(GetMacro(87), testo(v));
}

std::string cUniBusCNTSCA::FldClienteCodRaggruppamento() {
    return codice(88);
}
void cUniBusCNTSCA::ImpostaFldClienteCodRaggruppamento(const std::string& v) {
    scrivi(GetMacro(88), testo(v));
}

std::string cUniBusCNTSCA::FldClienteNTelefono() {
    return codice(91);
}
void cUniBusCNTSCA::ImpostaFldClienteNTelefono(const std::string& v) {
    scrivi(GetMacro(91), testo(v));
}

std::string cUniBusCNTSCA::FldClienteEmail() {
    return codice(94);
}
void cUniBusCNTSCA::ImpostaFldClienteEmail(const std::string& v) {
    scrivi(GetMacro(94), testo(v));
}

int32_t cUniBusCNTSCA::FldTipoOperazioneScadenza() {
    return numero(104);
}
void cUniBusCNTSCA::ImpostaFldTipoOperazioneScadenza(int32_t v) {
    scrivi(GetMacro(104), v);
}

int32_t cUniBusCNTSCA::FldDataNuovaScadenza() {
    return numero(105);
}
void cUniBusCNTSCA::ImpostaFldDataNuovaScadenza(int32_t v) {
    scrivi(GetMacro(105), v);
}

// The number, year and line are fields 107, 106 and 108, so the numbering doesn't follow the order
// year, number, line. LoadScadenzePrimaNota doesn't look at them: it finds its deadlines through
// the links archive.
int32_t cUniBusCNTSCA::FldNumeroRegistrazionePrimaNota() {
    return numero(107);
}
void cUniBusCNTSCA::ImpostaFldNumeroRegistrazionePrimaNota(int32_t v) {
    scrivi(GetMacro(107), v);
}

int32_t cUniBusCNTSCA::FldAnnoRegistrazionePrimaNota() {
    return numero(106);
}
void cUniBusCNTSCA::ImpostaFldAnnoRegistrazionePrimaNota(int32_t v) {
    scrivi(GetMacro(106), v);
}

int32_t cUniBusCNTSCA::FldRigoRegistrazionePrimaNota() {
    return numero(108);
}
void cUniBusCNTSCA::ImpostaFldRigoRegistrazionePrimaNota(int32_t v) {
    scrivi(GetMacro(108), v);
}

int32_t cUniBusCNTSCA::FldNumeroProtocollo() {
    return numero(110);
}
void cUniBusCNTSCA::ImpostaFldNumeroProtocollo(int32_t v) {
    scrivi(GetMacro(110), v);
}

int32_t cUniBusCNTSCA::FldCodiceAppalto() {
    return numero(52);
}
void cUniBusCNTSCA::ImpostaFldCodiceAppalto(int32_t v) {
    scrivi(GetMacro(52), v);
}

std::string cUniBusCNTSCA::FldFlussoFinanziarioDenominazione() {
    return codice(115);
}
void cUniBusCNTSCA::ImpostaFldFlussoFinanziarioDenominazione(const std::string& v) {
    scrivi(GetMacro(115), testo(v));
}

std::string cUniBusCNTSCA::FldZona() {
    return codice(46);
}
void cUniBusCNTSCA::ImpostaFldZona(const std::string& v) {
    scrivi(GetMacro(46), testo(v));
}

// The agent's number and the name in field 112 are written separately, so a caller that changes
// one has to set the other too. The zone has the same split between fields 46 and 111.
int32_t cUniBusCNTSCA::FldAgente() {
    return numero(47);
}
void cUniBusCNTSCA::ImpostaFldAgente(int32_t v) {
    scrivi(GetMacro(47), v);
}

std::string cUniBusCNTSCA::FldZonaDenominazione() {
    return codice(111);
}
void cUniBusCNTSCA::ImpostaFldZonaDenominazione(const std::string& v) {
    scrivi(GetMacro(111), testo(v));
}

std::string cUniBusCNTSCA::FldAgenteDenominazione() {
    return codice(112);
}
void cUniBusCNTSCA::ImpostaFldAgenteDenominazione(const std::string& v) {
    scrivi(GetMacro(112), testo(v));
}

// Independent of FldImportoScadenza and of the closed flag: recording a payment here neither
// lowers the amount due nor closes the deadline.
double cUniBusCNTSCA::FldImportoPagato() {
    return importo(113);
}
void cUniBusCNTSCA::ImpostaFldImportoPagato(double v) {
    scriviImporto(113, v);
}

int32_t cUniBusCNTSCA::FldDataRinnovo() {
    return numero(114);
}
void cUniBusCNTSCA::ImpostaFldDataRinnovo(int32_t v) {
    scrivi(GetMacro(114), v);
}

std::string cUniBusCNTSCA::FldClienteNTelfax() {
    return codice(92);
}
void cUniBusCNTSCA::ImpostaFldClienteNTelfax(const std::string& v) {
    scrivi(GetMacro(92), testo(v));
}

std::string cUniBusCNTSCA::FldClienteReferente() {
    return codice(93);
}
void cUniBusCNTSCA::ImpostaFldClienteReferente(const std::string& v) {
    scrivi(GetMacro(93), testo(v));
}

int32_t cUniBusCNTSCA::FldAgenteTitolare() {
    return numero(51);
}
void cUniBusCNTSCA::ImpostaFldAgenteTitolare(int32_t v) {
    scrivi(GetMacro(51), v);
}

std::string cUniBusCNTSCA::FldBancaClienteContoCorrente() {
    return codice(97);
}
void cUniBusCNTSCA::ImpostaFldBancaClienteContoCorrente(const std::string& v) {
    scrivi(GetMacro(97), testo(v));
}

std::string cUniBusCNTSCA::FldBancaAziendaSIA() {
    return codice(72);
}
void cUniBusCNTSCA::ImpostaFldBancaAziendaSIA(const std::string& v) {
    scrivi(GetMacro(72), testo(v));
}

std::string cUniBusCNTSCA::FldBancaAziendaFirmaEmittente() {
    return codice(74);
}
void cUniBusCNTSCA::ImpostaFldBancaAziendaFirmaEmittente(const std::string& v) {
    scrivi(GetMacro(74), testo(v));
}

int32_t cUniBusCNTSCA::FldBancaAziendaOpzioneRichiestaEsito() {
    return fnEnumOpzioneRichiestaEsitoFromValue(codice(73));
}
void cUniBusCNTSCA::ImpostaFldBancaAziendaOpzioneRichiestaEsito(int32_t v) {
    scrivi(GetMacro(73), testo(fnValueOpzioneRichiestaEsitoFromEnum(v)));
}

std::string cUniBusCNTSCA::FldBancaClienteIban() {
    return codice(98);
}
void cUniBusCNTSCA::ImpostaFldBancaClienteIban(const std::string& v) {
    scrivi(GetMacro(98), testo(v));
}

std::string cUniBusCNTSCA::FldFlussoFinanziarioCIG() {
    return codice(116);
}
void cUniBusCNTSCA::ImpostaFldFlussoFinanziarioCIG(const std::string& v) {
    scrivi(GetMacro(116), testo(v));
}

std::string cUniBusCNTSCA::FldFlussoFinanziarioCUP() {
    return codice(117);
}
void cUniBusCNTSCA::ImpostaFldFlussoFinanziarioCUP(const std::string& v) {
    scrivi(GetMacro(117), testo(v));
}

std::string cUniBusCNTSCA::FldBancaAziendaIBAN() {
    return codice(118);
}
void cUniBusCNTSCA::ImpostaFldBancaAziendaIBAN(const std::string& v) {
    scrivi(GetMacro(118), testo(v));
}

bool cUniBusCNTSCA::FldScadenzaRicorsiva() {
    return codice(60) == "X";
}
void cUniBusCNTSCA::ImpostaFldScadenzaRicorsiva(bool v) {
    // Clearing writes a default-constructed Valore, not the single space that
    // ImpostaFldFatturaNegativa uses. Both read back as false, since only "X" counts as true.
    scrivi(GetMacro(60), v ? testo("X") : Valore{});
}

std::string cUniBusCNTSCA::FldContoDescrizione() {
    return codice(119);
}
void cUniBusCNTSCA::ImpostaFldContoDescrizione(const std::string& v) {
    scrivi(GetMacro(119), testo(v));
}

int32_t cUniBusCNTSCA::FldBancaAziendaFormatoBonifico() {
    // codiceConSpazio keeps a one-space code apart from an empty field, a difference the
    // conversion may need. The credit-transfer and RID formats share this conversion when read,
    // but each has its own when written.
    return fnEnumFormatoFileFromValue(codiceConSpazio(80));
}
void cUniBusCNTSCA::ImpostaFldBancaAziendaFormatoBonifico(int32_t v) {
    scriviCodiceScelta(GetMacro(80), fnValueFormatoBonificoFromEnum(v));
}

// A separate total from FldTotaleDocumento, which is field 22. The two aren't kept in step here.
double cUniBusCNTSCA::FldTotaleDocumentoPrimaNota() {
    return importo(109);
}
void cUniBusCNTSCA::ImpostaFldTotaleDocumentoPrimaNota(double v) {
    scriviImporto(109, v);
}

int32_t cUniBusCNTSCA::FldBancaAziendaFormatoRid() {
    return fnEnumFormatoFileFromValue(codiceConSpazio(81));
}
void cUniBusCNTSCA::ImpostaFldBancaAziendaFormatoRid(int32_t v) {
    scriviCodiceScelta(GetMacro(81), fnValueFormatoRidFromEnum(v));
}

// The conversion methods here and further down depend on their argument alone. They leave the
// current record untouched and can be called before any deadline has been read.
int32_t cUniBusCNTSCA::GetEnumEffettoScadenzaFromValue(const std::string& codice) const {
    return fnEnumEffettoScadenzaFromValue(codice);
}
std::string cUniBusCNTSCA::GetValueEffettoScadenzaFromEnum(int32_t valore) const {
    return fnValueEffettoScadenzaFromEnum(valore);
}
int32_t cUniBusCNTSCA::GetEnumScadenzaAttivaPassivaFromValue(const std::string& codice) const {
    return fnEnumScadenzaAttivaPassivaFromValue(codice);
}
std::string cUniBusCNTSCA::GetValueScadenzaAttivaPassivaFromEnum(int32_t valore) const {
    return fnValueScadenzaAttivaPassivaFromEnum(valore);
}

// The three bank files share one naming function and differ in the prefix they pass, "Riba", "Rid"
// or "Bon".
std::string cUniBusCNTSCA::GetNomeFileCompletoRibaElettronica(int32_t anno, int32_t numero,
                                                              int32_t conto) const {
    return nomeFilePagamenti("Riba", anno, numero, conto);
}
std::string cUniBusCNTSCA::GetNomeFileCompletoRidElettronica(int32_t anno, int32_t numero,
                                                             int32_t conto) const {
    return nomeFilePagamenti("Rid", anno, numero, conto);
}
std::string cUniBusCNTSCA::GetNomeFileCompletoBonificoElettronico(int32_t anno, int32_t numero,
                                                                  int32_t conto) const {
    return nomeFilePagamenti("Bon", anno, numero, conto);
}
// Ignores its arguments: it shows the notice and returns an empty name, so a caller must not use
// the result as a path.
std::string cUniBusCNTSCA::GetNomeFileRibaElettronica(int32_t, int32_t) const {
    mostraAvviso(
        "Metodo GetNomeFileRibaElettronica dismesso. Utilizzare "
        "GetNomeFileCompletoRibaElettronica!!!!! ");
    return {};
}

// The pointer works both ways. If it is null or holds a negative number, the type comes from the
// current record, and a non-null pointer gets the value used: passing -1 with type 2 in the record
// leaves 2 behind. A value of 0 or more is described without reading the record.
std::string cUniBusCNTSCA::FldTipoScadenzeDescrizione(int32_t* tipoScadenza, bool abbreviata) {
    int32_t v = tipoScadenza ? *tipoScadenza : -1;
    if (v < 0) v = FldTipoScadenze();
    if (tipoScadenza) *tipoScadenza = v;
    return fnDescrizioneTipoScadenze(v, abbreviata);
}

std::string cUniBusCNTSCA::FldPosizioneDescrizione(int32_t* posizione, bool abbreviata) {
    int32_t v = posizione ? *posizione : -1;
    if (v < 0) v = FldPosizione();
    if (posizione) *posizione = v;
    // The wording also depends on the side, which is taken from the current record even when the
    // caller supplies the position. A matching deadline therefore has to be current in both cases.
    return fnDescrizionePosizione(v, FldScadenzaAttivaPassiva(), abbreviata);
}

// Expects and gives back the enum number, not the number stored in field 24;
// GetEnumTipoPagamentoFromValue converts the latter.
std::string cUniBusCNTSCA::FldTipoPagamentoDescrizione(int32_t* tipoPagamento, bool abbreviata) {
    int32_t v = tipoPagamento ? *tipoPagamento : -1;
    if (v < 0) v = FldTipoPagamento();
    if (tipoPagamento) *tipoPagamento = v;
    return fnDescrizioneTipoPagamento(v, abbreviata);
}

std::string cUniBusCNTSCA::GetValuePosizioneFromEnum(int32_t valore) const {
    return fnValuePosizioneFromEnum(valore);
}
int32_t cUniBusCNTSCA::GetEnumTipoPagamentoFromValue(int32_t numero) const {
    return fnEnumTipoPagamentoFromValue(numero);
}
int32_t cUniBusCNTSCA::GetEnumTipoDocumentoFromValue(const std::string& codice) const {
    return fnEnumTipoDocumentoFromValue(codice);
}
std::string cUniBusCNTSCA::GetValueTipoDocumentoFromEnum(int32_t valore) const {
    return fnValueTipoDocumentoFromEnum(valore);
}
std::string cUniBusCNTSCA::GetValueTipoMandatoRIDFromEnum(int32_t valore) const {
    return fnValueTipoMandatoRIDFromEnum(valore);
}
int32_t cUniBusCNTSCA::GetEnumTipoMandatoRIDFromValue(const std::string& codice) const {
    return fnEnumTipoMandatoRIDFromValue(codice);
}
std::string cUniBusCNTSCA::GetDescrizioneTipoMandatoRIDFromEnum(int32_t tipo,
                                                                bool maiuscolo) const {
    return fnDescrizioneTipoMandatoRID(tipo, maiuscolo);
}

}  // namespace kal::archivi
