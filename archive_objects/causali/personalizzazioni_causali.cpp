/*
 * Maps one customisation record, whose rows are numbered fields, onto typed accessors, and builds
 * the read, delete, search and row-editing operations on them. Accessors join a prefix and a row
 * number into a field name and go through the base class's `valore` and `scrivi`, so they share
 * the one current record. Runs over a whole model or company go through `ambitoDi` and
 * `caricaAmbito`, which fill `Items()`; each item must then be made current with `ImpostaItem`
 * before an accessor can see it. Checks and row moves work on the record in memory. Exceptions
 * raised inside the operations' try blocks end up in `Error()` instead of reaching the caller.
 */
#include "archive_objects/causali/personalizzazioni_causali.hpp"

#include <array>
#include <string_view>

#include "archive_objects/causali/causali.hpp"
#include "archive_objects/causali/codici_causali.hpp"
#include "platform/descriptors/uniarc01/personalizzazioni_causali.hpp"

namespace kal::archivi {

namespace pc = pds::uniarc01::personalizzazioni_causali;

namespace {

// `idArchivio` chooses between these two ids by `gestioneBlindata_`; the constructor passes the
// locked one because that flag starts true.
constexpr int ID_PERSONALIZZAZIONI_BLINDATE = 9;
constexpr int ID_PERSONALIZZAZIONI = 11;

// The prefixes of an account's three levels (group, account, sub-account) in each kind of row.
using PrefissiConto = std::array<std::string_view, 3>;
// The order inside each array is fixed: `prefissoLivello` takes position 0 for level 1, position 1
// for level 2 and position 2 for level 4.
constexpr PrefissiConto DARE{"PCAUGRDA", "PCAUCODA", "PCAUSODA"};
constexpr PrefissiConto AVERE{"PCAUGRAV", "PCAUCOAV", "PCAUSOAV"};
constexpr PrefissiConto CONTO_IVA{"PCAUGRIVA", "PCAUCOIVA", "PCAUSOIVA"};
constexpr std::string_view ALIQUOTA = "PCAUALIQ";
constexpr std::string_view TIPO_RIGA = "PCAUTIPO";
constexpr std::string_view PERCENTUALE_INDED = "PCAUPERCINDED";
constexpr std::string_view RIGA_PADRE = "PCAURIGAPADRE";

// The numeric prefixes an accounting row and a VAT row move or clear together; the VAT row's
// kind and percentage go with them.
constexpr std::array<std::string_view, 6> NUMERI_CONTABILI{DARE[0],  DARE[1],  DARE[2],
                                                           AVERE[0], AVERE[1], AVERE[2]};
// These fields are all cleared with an integer zero in `spostaRighe`. The kind (text) and the
// percentage (decimal) stay out of the list because they need an empty value of their own type.
constexpr std::array<std::string_view, 5> NUMERI_IVA{ALIQUOTA, CONTO_IVA[0], CONTO_IVA[1],
                                                     CONTO_IVA[2], RIGA_PADRE};

// The row number is appended without padding: the debit group of row 3 is "PCAUGRDA3", that of row
// 12 "PCAUGRDA12".
std::string nomeRiga(std::string_view prefisso, int riga) {
    return std::string(prefisso) + std::to_string(riga);
}

// The prefix of a level (1, 2, 4); empty for any other.
std::string_view prefissoLivello(const PrefissiConto& prefissi, int livello) {
    // The levels are 1, 2 and 4, not consecutive, so they cannot serve as array positions. Level 3
    // falls to the default and yields the empty prefix, which `livelloConto` and
    // `scriviLivelloConto` recognise.
    switch (livello) {
        case cUniBusPERSCAUB::LIVELLO_GRUPPO:
            return prefissi[0];
        case cUniBusPERSCAUB::LIVELLO_CONTO:
            return prefissi[1];
        case cUniBusPERSCAUB::LIVELLO_SOTTOCONTO:
            return prefissi[2];
        default:
            return {};
    }
}

// A value of another type reads as 0, so a caller cannot tell it from a stored zero.
int32_t intero(const Valore& v) {
    if (const auto* n = std::get_if<int32_t>(&v)) return *n;
    return 0;
}

// Text is returned as held; a value of another type is turned into text by `testoValore`.
std::string testoDi(const Valore& v) {
    if (const auto* t = std::get_if<std::string>(&v)) return *t;
    return testoValore(v);
}

}  // namespace

// A model's or company's customisations, for one activity or for all.
struct cUniBusPERSCAUB::Ambito {
    // "A" for a model, "B" for a company; it decides what `codice` refers to.
    std::string tipo;
    int32_t codice;
    // Empty means every activity: `caricaAmbito` then widens the key range instead of looking for
    // an empty text.
    std::string attivita;
};

// The model wins when both codes are given: model 3, company 7 and activity 2 give {"A", 3, "2"},
// while model 0 with the same company gives {"B", 7, "2"}. An activity outside 1 to 3 becomes the
// empty text.
cUniBusPERSCAUB::Ambito cUniBusPERSCAUB::ambitoDi(int32_t codiceModello, int32_t codiceAzienda,
                                                  int32_t tipoAttivita) {
    const bool modello = codiceModello >= 1;
    return {modello ? TipoRecordModelli() : TipoRecordAziende(),
            modello ? codiceModello : codiceAzienda, fnValueTipoAttivitaFromEnum(tipoAttivita)};
}

cUniBusPERSCAUB::cUniBusPERSCAUB()
    : IUniBusArchivio({"cUniBusPERSCAUB", ID_PERSONALIZZAZIONI_BLINDATE, pc::LAYOUT}) {}

cUniBusPERSCAUB::~cUniBusPERSCAUB() = default;

int cUniBusPERSCAUB::idArchivio() const {
    return gestioneBlindata_ ? ID_PERSONALIZZAZIONI_BLINDATE : ID_PERSONALIZZAZIONI;
}

// An index outside the field table gives an empty name instead of reading past the array.
std::string cUniBusPERSCAUB::GetMacro(int indice) const {
    return indice >= 0 && indice < static_cast<int>(pc::campi.size())
               ? std::string(pc::campi[static_cast<std::size_t>(indice)].nome)
               : std::string();
}

// The order of each list must match the order in which `SetKey0` to `SetKey2` and `FilterKey0` to
// `FilterKey2` pass their values. Key 2, for instance, is kind, code, activity, causal; with the
// two out of step a company code would be compared as an activity. An unknown key has no fields.
std::vector<int> cUniBusPERSCAUB::campiChiave(int chiave) const {
    // Field numbers: 0 kind, 1 activity, 2 causal, 3 model or company.
    switch (chiave) {
        case 0:
            return {0, 1, 2, 3};
        case 1:
            return {0, 1, 3, 2};
        case 2:
            return {0, 3, 1, 2};
        default:
            return {};
    }
}

// There is something to close only after `ExistConto` has created the causals archive. The object
// itself is kept, and the next `ExistConto` uses it again and turns its kept cycles back on.
void cUniBusPERSCAUB::chiudiAusiliari() {
    if (!causali_) return;
    causali_->ImpostaOttimizzaCicli(false);
    causali_->CloseArchivio();
}

std::string cUniBusPERSCAUB::FldTipoRecord() {
    return testoDi(valore(pc::PCAUTIPOREC.nome));
}
void cUniBusPERSCAUB::ImpostaFldTipoRecord(const std::string& v) {
    scrivi(pc::PCAUTIPOREC.nome, testo(v));
}
int32_t cUniBusPERSCAUB::FldTipoAttivita() {
    return fnEnumTipoAttivitaFromValue(testoDi(valore(pc::PCAUTIPOATT.nome)));
}
void cUniBusPERSCAUB::ImpostaFldTipoAttivita(int32_t v) {
    scrivi(pc::PCAUTIPOATT.nome, testo(fnValueTipoAttivitaFromEnum(v)));
}
int32_t cUniBusPERSCAUB::FldCodiceCausale() {
    return intero(valore(pc::PCAUCODICE.nome));
}
void cUniBusPERSCAUB::ImpostaFldCodiceCausale(int32_t v) {
    scrivi(pc::PCAUCODICE.nome, v);
}
int32_t cUniBusPERSCAUB::FldCodiceAzienda() {
    return intero(valore(pc::PCAUAZIENDA.nome));
}
void cUniBusPERSCAUB::ImpostaFldCodiceAzienda(int32_t v) {
    scrivi(pc::PCAUAZIENDA.nome, v);
}
// Only the exact text "X" counts as true. The setter writes a space for false, not an empty text.
bool cUniBusPERSCAUB::FldPersonalizzaDescrizione() {
    return testoDi(valore(pc::PCAUPERSDESC.nome)) == "X";
}
void cUniBusPERSCAUB::ImpostaFldPersonalizzaDescrizione(bool v) {
    scrivi(pc::PCAUPERSDESC.nome, testo(v ? "X" : " "));
}
std::string cUniBusPERSCAUB::FldDescrizione() {
    return testoDi(valore(pc::PCAUDESCRIZ.nome));
}
void cUniBusPERSCAUB::ImpostaFldDescrizione(const std::string& v) {
    scrivi(pc::PCAUDESCRIZ.nome, testo(v));
}
// Same convention as the description mark, with "B" as the only text that reads true.
bool cUniBusPERSCAUB::FldPersonalizzazioneBlindata() {
    return testoDi(valore(pc::PCAUBLINDATA.nome)) == "B";
}
void cUniBusPERSCAUB::ImpostaFldPersonalizzazioneBlindata(bool v) {
    scrivi(pc::PCAUBLINDATA.nome, testo(v ? "B" : " "));
}

// The empty prefix has to be stopped here: `nomeRiga` would otherwise build a field name out of
// the row number alone, such as "5".
int32_t cUniBusPERSCAUB::livelloConto(std::string_view prefisso, int riga) {
    return prefisso.empty() ? 0 : intero(valore(nomeRiga(prefisso, riga)));
}
void cUniBusPERSCAUB::scriviLivelloConto(std::string_view prefisso, int riga, int32_t v) {
    if (!prefisso.empty()) scrivi(nomeRiga(prefisso, riga), v);
}
// Level 4 of row 2 reads "PCAUSODA2". The credit and VAT accessors follow the same path with their
// own prefixes.
int32_t cUniBusPERSCAUB::FldPersContiDare(int riga, int livello) {
    return livelloConto(prefissoLivello(DARE, livello), riga);
}
void cUniBusPERSCAUB::ImpostaFldPersContiDare(int riga, int livello, int32_t v) {
    scriviLivelloConto(prefissoLivello(DARE, livello), riga, v);
}
int32_t cUniBusPERSCAUB::FldPersContiAvere(int riga, int livello) {
    return livelloConto(prefissoLivello(AVERE, livello), riga);
}
void cUniBusPERSCAUB::ImpostaFldPersContiAvere(int riga, int livello, int32_t v) {
    scriviLivelloConto(prefissoLivello(AVERE, livello), riga, v);
}
int32_t cUniBusPERSCAUB::FldPersContiIVA(int riga, int livello) {
    return livelloConto(prefissoLivello(CONTO_IVA, livello), riga);
}
void cUniBusPERSCAUB::ImpostaFldPersContiIVA(int riga, int livello, int32_t v) {
    scriviLivelloConto(prefissoLivello(CONTO_IVA, livello), riga, v);
}
int32_t cUniBusPERSCAUB::FldPersAliquota(int riga) {
    return intero(valore(nomeRiga(ALIQUOTA, riga)));
}
void cUniBusPERSCAUB::ImpostaFldPersAliquota(int riga, int32_t v) {
    scrivi(nomeRiga(ALIQUOTA, riga), v);
}
std::string cUniBusPERSCAUB::FldPersTipo(int riga) {
    return testoDi(valore(nomeRiga(TIPO_RIGA, riga)));
}
void cUniBusPERSCAUB::ImpostaFldPersTipo(int riga, const std::string& v) {
    scrivi(nomeRiga(TIPO_RIGA, riga), testo(v));
}
// The percentage may be held as a decimal or as an integer: an integer 40 is converted to the
// decimal 40, and a value of any other type gives 0 through `intero`.
core::Dec cUniBusPERSCAUB::FldPersPercentualeInded(int riga) {
    const Valore v = valore(nomeRiga(PERCENTUALE_INDED, riga));
    if (const auto* d = std::get_if<core::Dec>(&v)) return *d;
    return core::Dec::daIntero(intero(v));
}
void cUniBusPERSCAUB::ImpostaFldPersPercentualeInded(int riga, const core::Dec& v) {
    scrivi(nomeRiga(PERCENTUALE_INDED, riga), v);
}
int32_t cUniBusPERSCAUB::FldPersRigaPadre(int riga) {
    return intero(valore(nomeRiga(RIGA_PADRE, riga)));
}
void cUniBusPERSCAUB::ImpostaFldPersRigaPadre(int riga, int32_t v) {
    scrivi(nomeRiga(RIGA_PADRE, riga), v);
}

// The values go in the order `campiChiave(0)` lists them. With `filtro` false they set the key to
// start from, with true the upper bound, as `caricaAmbito` does with key 2.
void cUniBusPERSCAUB::SetKey0(const std::string& tipo, int32_t attivita, int32_t causale,
                              int32_t codice, bool filtro) {
    SetKey(0, {testo(tipo), testo(fnValueTipoAttivitaFromEnum(attivita)), causale, codice}, filtro);
}
void cUniBusPERSCAUB::SetKey1(const std::string& tipo, int32_t attivita, int32_t codice,
                              int32_t causale, bool filtro) {
    SetKey(1, {testo(tipo), testo(fnValueTipoAttivitaFromEnum(attivita)), codice, causale}, filtro);
}
void cUniBusPERSCAUB::SetKey2(const std::string& tipo, int32_t codice, int32_t attivita,
                              int32_t causale, bool filtro) {
    SetKey(2, {testo(tipo), codice, testo(fnValueTipoAttivitaFromEnum(attivita)), causale}, filtro);
}
// The activity arrives as text and reaches the key unchanged, without the number conversion, which
// would turn anything outside 1 to 3 into an empty text.
int cUniBusPERSCAUB::FilterKey0(const std::string& tipo, const std::string& attivita,
                                int32_t causale, int32_t codice) {
    return FilterKey(0, {testo(tipo), testo(attivita), causale, codice});
}
int cUniBusPERSCAUB::FilterKey1(const std::string& tipo, const std::string& attivita,
                                int32_t codice, int32_t causale) {
    return FilterKey(1, {testo(tipo), testo(attivita), codice, causale});
}
int cUniBusPERSCAUB::FilterKey2(const std::string& tipo, int32_t codice,
                                const std::string& attivita, int32_t causale) {
    return FilterKey(2, {testo(tipo), codice, testo(attivita), causale});
}

// The kind alone decides: when it is empty the other three arguments are ignored, even if they are
// set.
std::string cUniBusPERSCAUB::GetItemKey(const std::string& tipo, const std::string& attivita,
                                        int32_t causale, int32_t codice) {
    if (tipo.empty()) return IUniBusArchivio::GetItemKey();
    return IUniBusArchivio::GetItemKey({testo(tipo), testo(attivita), causale, codice});
}

int cUniBusPERSCAUB::ReadPersonalizzazione(int32_t tipoAttivita, int32_t codiceCausale,
                                           int32_t codiceModello, int32_t codiceAzienda,
                                           bool bloccato, bool riposiziona) {
    const std::string testoMembro = membro(".ReadPersonalizzazione()");
    int esito = 1;
    try {
        // Leaves before the archive is opened, with the same result as a customisation that does
        // not exist.
        if (codiceModello == 0 && codiceAzienda == 0) return 1;
        {
            // The inner block limits the use of the archive to the read; it has ended by the time
            // the trace is written below.
            UsoArchivio uso(*this, 0);
            if (!uso.aperto()) {
                esito = -1;
            } else {
                const Ambito ambito = ambitoDi(codiceModello, codiceAzienda, tipoAttivita);
                // All four key fields are given, so this looks for one exact record. Activity 0
                // becomes an empty text and looks for a record stored with that text; it does not
                // mean every activity as it does in the runs over a model or company.
                SetKey0(ambito.tipo, tipoAttivita, codiceCausale, ambito.codice);
                esito = Read(bloccato, riposiziona);
            }
        }
        // Only a failure adds this method to the trace; a missing record is an ordinary outcome
        // and leaves no mark.
        if (esito == -1) Error()->Trace().push_back(testoMembro);
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

// The result is `Load`'s: callers take 0 as loaded, below 0 as a failure and above 0 as nothing
// found. Key 2 is the one to use because kind and code come first in it, so the customisations of
// one model or company lie next to each other.
int cUniBusPERSCAUB::caricaAmbito(const Ambito& ambito, bool bloccato) {
    record().Svuota();
    // Lower bound: causal 0 and, when no activity is asked, the empty text, which sorts before
    // every activity.
    SetKey(2, {testo(ambito.tipo), ambito.codice, testo(ambito.attivita), 0}, false);
    // Upper bound. For model 5 and activity "1" the range runs from ("A", 5, "1", 0) to ("A", 5,
    // "1", MAX_INT); with no activity it runs from an empty activity to MAX_STRING and so takes in
    // all of them.
    SetKey(2,
           {testo(ambito.tipo), ambito.codice,
            testo(ambito.attivita.empty() ? cUniEnv01::MAX_STRING() : ambito.attivita),
            int32_t{cUniEnv01::MAX_INT}},
           true);
    return Load({}, true, true, bloccato, false);
}

namespace {

// Switches the class's own progress display to the run's setting and puts it back after.
class StatoAvanzamento {
  public:
    // The previous visibility is taken in the initialiser list, before the body changes it. When
    // the display is not the class's own (`proprio` false) it is left as its owner set it.
    StatoAvanzamento(cProgress& progress, bool proprio, bool acceso)
        : progress_(progress), proprio_(proprio), prima_(progress.Visible()) {
        if (proprio_) progress_.ImpostaVisible(acceso);
    }
    // Being in the destructor, the restore also happens when the run stops early or raises.
    ~StatoAvanzamento() {
        if (proprio_) progress_.ImpostaVisible(prima_);
    }
    // A copy would restore the visibility a second time, possibly in the middle of the run.
    StatoAvanzamento(const StatoAvanzamento&) = delete;
    StatoAvanzamento& operator=(const StatoAvanzamento&) = delete;
    // Nothing is sent to a hidden display, whoever owns it.
    void testo(int riga, std::string t) {
        if (progress_.Visible()) progress_.SetText(riga, std::move(t));
    }

  private:
    // Held by reference, so the display must outlive this object.
    cProgress& progress_;
    bool proprio_;
    bool prima_;
};

}  // namespace

int cUniBusPERSCAUB::DeletePersonalizzazioni(int32_t codiceModello, int32_t codiceAzienda,
                                             int32_t tipoAttivita, bool progressEnabled) {
    // Kept without the class name, unlike in the other methods, because `segnalaArchivio` is given
    // the bare name; `membro` is applied where the trace and the error are written.
    const std::string testoMembro = ".DeletePersonalizzazioni()";
    int esito = 1;
    try {
        if (codiceModello == 0 && codiceAzienda == 0) return 1;
        // Without kept cycles the deletion opens the archive for writing itself.
        if (!OttimizzaCicli() && !IsArchivioClosed()) CloseArchivio();
        {
            UsoArchivio uso(*this, 2, true, 3, 2);
            // Declared after `uso`, so it is destroyed first: the display returns to its earlier
            // state before the use of the archive ends.
            StatoAvanzamento avanzamento(*Progress(), progressProprio(), progressEnabled);
            if (!uso.aperto()) {
                esito = -1;
            } else {
                const Ambito ambito = ambitoDi(codiceModello, codiceAzienda, tipoAttivita);
                // The whole scope is loaded before the first deletion, so the loop walks a
                // finished list and not an archive that is changing under it. A result above 0
                // means there is nothing to delete and leaves the outcome at 1.
                const int caricati = caricaAmbito(ambito, false);
                if (caricati < 0) esito = -1;
                if (caricati == 0) {
                    avanzamento.testo(1, "Cancellazione personalizzazione causali");
                    for (const auto& item : *Items()) {
                        // Must come first in the loop: both the causal's code shown below and
                        // `record().Delete()` refer to the record that is current.
                        ImpostaItem(item);
                        avanzamento.testo(3, std::to_string(FldCodiceCausale()));
                        if (record().Delete() < 0) {
                            // The first failed deletion is reported and ends the run; the
                            // remaining items are not tried.
                            segnalaArchivio(testoMembro, true, "<Delete>");
                            esito = -1;
                            break;
                        }
                    }
                }
            }
        }
        if (esito == -1) Error()->Trace().push_back(membro(testoMembro));
    } catch (...) {
        Error()->AddError(membro(testoMembro));
    }
    return esito;
}

int cUniBusPERSCAUB::ExistConto(int32_t gruppo, int32_t conto, int32_t sottoconto,
                                std::string* listaCausali, int32_t codiceModello,
                                int32_t codiceAzienda, int32_t tipoAttivita, bool progressEnabled,
                                bool bloccato) {
    const std::string testoMembro = membro(".ExistConto()");
    int esito = 1;
    // Collected apart and handed to the caller at the end, also after a failure, when it holds the
    // entries found up to then.
    std::string lista;
    try {
        // Stops only when all five values are zero. The caller's list is cleared here because this
        // return skips the assignment at the end.
        if (codiceModello == 0 && codiceAzienda == 0 && gruppo == 0 && conto == 0 &&
            sottoconto == 0) {
            if (listaCausali) listaCausali->clear();
            return 1;
        }
        if (!OttimizzaCicli() && !IsArchivioClosed()) CloseArchivio();
        {
            UsoArchivio uso(*this, 2, true);
            StatoAvanzamento avanzamento(*Progress(), progressProprio(), progressEnabled);
            if (!uso.aperto()) {
                esito = -1;
            } else {
                const Ambito ambito = ambitoDi(codiceModello, codiceAzienda, tipoAttivita);
                const int caricati = caricaAmbito(ambito, bloccato);
                if (caricati < 0) esito = -1;
                if (caricati == 0) {
                    avanzamento.testo(1, "Controllo conto in personalizzazione causali");
                    // Created at first need and kept for later calls. It shares this object's
                    // error list and progress display, so trouble in reading a causal shows up
                    // with the rest of the run's messages.
                    if (!causali_) {
                        causali_ = std::make_unique<cUniBusCAUSAB>();
                        causali_->ImpostaError(Error());
                        causali_->ImpostaProgress(Progress());
                    }
                    causali_->ImpostaOttimizzaCicli(true);
                    // A row matches when every level asked equals the row's (none asked: the
                    // first debit row).
                    const auto corrisponde = [&](auto&& livello) {
                        // Levels at 0 or below are not compared. Asking for group 10, account 0
                        // and sub-account 5 accepts 10/3/5 and 10/8/5 but refuses 10/3/6.
                        return (gruppo <= 0 || livello(LIVELLO_GRUPPO) == gruppo) &&
                               (conto <= 0 || livello(LIVELLO_CONTO) == conto) &&
                               (sottoconto <= 0 || livello(LIVELLO_SOTTOCONTO) == sottoconto);
                    };
                    for (const auto& item : *Items()) {
                        ImpostaItem(item);
                        const int32_t causale = FldCodiceCausale();
                        // Stays empty when the causal cannot be read; the customisation is still
                        // examined and can be listed by its code.
                        std::string descrizione;
                        if (causali_->ReadCausale(causale) == 0)
                            descrizione = causali_->FldDescrizione() + " ";
                        const int32_t attivita = FldTipoAttivita();
                        // Only activities 1 and 2 have a label; any other leaves the description
                        // as it is.
                        if (attivita == 1) descrizione += "(Impresa)";
                        if (attivita == 2) descrizione += "(Professionista)";
                        avanzamento.testo(
                            3, "Causale : " + std::to_string(causale) + " " + descrizione);
                        // Debit, credit and VAT accounts are each compared as a whole, so a group
                        // from the debit side never combines with a sub-account from the credit
                        // side. The search ends at the first matching row, so a customisation is
                        // listed once however many rows use the account.
                        bool trovato = false;
                        for (int riga = 1; riga <= MaxRow() && !trovato; ++riga) {
                            trovato =
                                corrisponde([&](int l) { return FldPersContiDare(riga, l); }) ||
                                corrisponde([&](int l) { return FldPersContiAvere(riga, l); }) ||
                                corrisponde([&](int l) { return FldPersContiIVA(riga, l); });
                        }
                        // Causal 12, described "Vendite", for activity 1 adds the line "12 -
                        // Vendite (Impresa)", indented by four spaces.
                        if (trovato)
                            lista += "\r\n    " + std::to_string(causale) + " - " + descrizione;
                    }
                    if (!lista.empty()) esito = 0;
                    // When cycles are kept, the causals archive stays open so the next call can
                    // use it without opening it again.
                    if (!OttimizzaCicli()) chiudiAusiliari();
                }
            }
        }
        if (esito == -1) Error()->Trace().push_back(testoMembro);
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    if (listaCausali) *listaCausali = lista;
    return esito;
}

// Two separate objects do the work, so the current record is not touched: one decodes the buffer
// to get its key, the other is set to defaults and given that same key. The two buffers are then
// compared whole, so any field that differs from its default, a mark included, makes the
// customisation count as not empty.
bool cUniBusPERSCAUB::IsEmpty(const std::string& buffer) {
    try {
        const std::string esaminato = buffer.empty() ? record().Buffer() : buffer;
        cUniBusPERSCAUB letto;
        letto.record().ImpostaBuffer(esaminato);
        cUniBusPERSCAUB vuoto;
        vuoto.SetDefault(true);
        vuoto.SetKey0(letto.FldTipoRecord(), letto.FldTipoAttivita(), letto.FldCodiceCausale(),
                      letto.FldCodiceAzienda());
        return vuoto.record().Buffer() == esaminato;
    } catch (...) {
        Error()->AddError(membro(".IsEmpty()"));
        return true;
    }
}

namespace {

// Puts a buffer into the record for a test and the record's own back after it.
class BufferProvvisorio {
  public:
    // The record's own buffer is saved in the initialiser list, before the body replaces it. An
    // empty buffer means the record is to be tested as it stands, and then nothing is swapped or
    // restored.
    BufferProvvisorio(toolbox::AISRecord& record, const std::string& buffer)
        : record_(record), proprio_(record.Buffer()), attivo_(!buffer.empty()) {
        if (attivo_) record_.ImpostaBuffer(buffer);
    }
    // Puts the record back on every way out, including the early `return false` in the checks and
    // an exception.
    ~BufferProvvisorio() {
        if (attivo_) record_.ImpostaBuffer(proprio_);
    }
    BufferProvvisorio(const BufferProvvisorio&) = delete;
    BufferProvvisorio& operator=(const BufferProvvisorio&) = delete;

  private:
    toolbox::AISRecord& record_;
    std::string proprio_;
    bool attivo_;
};

}  // namespace

bool cUniBusPERSCAUB::IsEmptyRigheCONTABILI(const std::string& buffer) {
    try {
        // The swap is needed because `valore` reads only from the current record. One non-zero
        // group, account or sub-account, debit or credit, is enough to answer false.
        BufferProvvisorio provvisorio(record(), buffer);
        for (int riga = 1; riga <= MaxRow(); ++riga)
            for (std::string_view prefisso : NUMERI_CONTABILI)
                if (intero(valore(nomeRiga(prefisso, riga))) != 0) return false;
        return true;
    } catch (...) {
        Error()->AddError(membro(".IsEmptyRigheCONTABILI()"));
        // An error also answers false, so false does not prove that a row is filled; `Error()`
        // tells the two cases apart.
        return false;
    }
}

bool cUniBusPERSCAUB::IsEmptyRigheIVA(const std::string& buffer) {
    try {
        BufferProvvisorio provvisorio(record(), buffer);
        for (int riga = 1; riga <= MaxRow(); ++riga) {
            // The parent row number is left out of the test: a row that holds only that number
            // still counts as empty.
            for (std::string_view prefisso : NUMERI_IVA)
                if (prefisso != RIGA_PADRE && intero(valore(nomeRiga(prefisso, riga))) != 0)
                    return false;
            // The kind is text and the percentage a decimal; `intero` would read both as 0, so
            // they are tested through their own accessors.
            if (!FldPersTipo(riga).empty() || FldPersPercentualeInded(riga) != core::Dec())
                return false;
        }
        return true;
    } catch (...) {
        Error()->AddError(membro(".IsEmptyRigheIVA()"));
        return false;
    }
}

// Serves the four public row operations: `elimina` chooses between deletion and insertion, `iva`
// the set of fields that moves. `compatta` matters only to a deletion.
bool cUniBusPERSCAUB::spostaRighe(int riga, bool elimina, bool compatta, bool iva,
                                  std::string_view testoMembro) {
    // The exception raised for a bad row is caught by this method's own handler, so the caller
    // gets false and a message in `Error()`.
    try {
        // A row outside the record is refused before anything moves.
        if (riga < 1 || riga > MaxRow()) throw ErroreArchivio(ERR_DATI_NON_VALIDI);
        std::vector<std::string_view> prefissi(NUMERI_CONTABILI.begin(), NUMERI_CONTABILI.end());
        if (iva) prefissi.assign(NUMERI_IVA.begin(), NUMERI_IVA.end());
        // Values are copied as held, without passing through the typed accessors, so each field
        // keeps its type.
        const auto copia = [&](int da, int a) {
            for (std::string_view p : prefissi)
                scrivi(nomeRiga(p, a), valore(nomeRiga(p, da)));
            if (!iva) return;
            scrivi(nomeRiga(TIPO_RIGA, a), valore(nomeRiga(TIPO_RIGA, da)));
            scrivi(nomeRiga(PERCENTUALE_INDED, a), valore(nomeRiga(PERCENTUALE_INDED, da)));
        };
        // Each field gets an empty value of its own type: integer zero, empty text or decimal
        // zero.
        const auto pulisci = [&](int r) {
            for (std::string_view p : prefissi)
                scrivi(nomeRiga(p, r), int32_t{0});
            if (!iva) return;
            scrivi(nomeRiga(TIPO_RIGA, r), testo(""));
            scrivi(nomeRiga(PERCENTUALE_INDED, r), core::Dec());
        };
        if (elimina) {
            if (compatta) {
                // Goes from low to high so that each row is read before it is overwritten.
                // Deleting row 28 copies 29 to 28 and 30 to 29, then clears 30; deleting row 30
                // copies nothing and only clears it.
                for (int k = riga; k < MaxRow(); ++k)
                    copia(k + 1, k);
                pulisci(MaxRow());
            } else {
                pulisci(riga);
            }
        } else {
            // Goes from high to low for the same reason. Inserting at row 28 copies 29 to 30 and
            // 28 to 29, then clears 28; in the other direction row 28 would be repeated in every
            // row after it.
            for (int k = MaxRow() - 1; k >= riga; --k)
                copia(k, k + 1);
            pulisci(riga);
        }
        return true;
    } catch (...) {
        Error()->AddError(membro(testoMembro));
        return false;
    }
}

bool cUniBusPERSCAUB::EliminaRigaCONTABILE(int riga, bool compatta) {
    return spostaRighe(riga, true, compatta, false, ".EliminaRigaCONTABILE()");
}
bool cUniBusPERSCAUB::InserisciRigaCONTABILE(int riga) {
    return spostaRighe(riga, false, false, false, ".InserisciRigaCONTABILE()");
}
bool cUniBusPERSCAUB::EliminaRigaIVA(int riga, bool compatta) {
    return spostaRighe(riga, true, compatta, true, ".EliminaRigaIVA()");
}
bool cUniBusPERSCAUB::InserisciRigaIVA(int riga) {
    return spostaRighe(riga, false, false, true, ".InserisciRigaIVA()");
}

std::string descrizionePersonalizzata(cUniBusPERSCAUB& personalizzazioni, int32_t tipoAttivita,
                                      int32_t codiceCausale, int32_t codiceModello,
                                      int32_t codiceAzienda, bool bloccato, bool riposiziona) {
    // The record is read before its mark is tested, because the mark is taken from the record the
    // read has just filled. A failed read counts like a missing customisation, so the search moves
    // on.
    const auto letta = [&](int32_t modello, int32_t azienda) {
        return personalizzazioni.ReadPersonalizzazione(tipoAttivita, codiceCausale, modello,
                                                       azienda, bloccato, riposiziona) == 0 &&
               personalizzazioni.FldPersonalizzaDescrizione();
    };
    // The two codes are tried one at a time: passed together, `ReadPersonalizzazione` would take
    // the model and ignore the company. With company 7 and model 3 it reads ("B", 7) first and
    // ("A", 3) only if that gives no customised description. A company description marked as
    // customised but blank still ends the search. The object passed in is left holding the last
    // customisation read.
    if (codiceAzienda > 0 && letta(0, codiceAzienda)) return personalizzazioni.FldDescrizione();
    if (codiceModello > 0 && letta(codiceModello, 0)) return personalizzazioni.FldDescrizione();
    return {};
}

}  // namespace kal::archivi
