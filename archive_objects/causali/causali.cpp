#include "archive_objects/causali/causali.hpp"

#include <cctype>
#include <initializer_list>
#include <iterator>
#include <string>

#include "archive_objects/causali/causale_blindata.hpp"
#include "archive_objects/causali/codici_causali.hpp"
#include "archive_objects/causali/personalizzazioni_causali.hpp"
#include "platform/descriptors/uniarc01/causali.hpp"

namespace kal::archivi {

namespace {

constexpr int ID_CAUSALI = 10;

// The record field of each field number; 28 names none.
const char* const CAMPI[] = {"CACOD",
                             "CADESC",
                             "CATREG",
                             "CATREGIV",
                             "CAFTAUTOS",
                             "CAMOVBNS",
                             "CATREGCO",
                             "CARATRIS",
                             "CARITACC",
                             "CAINFASO",
                             "CASCAPAG",
                             "CAMOVBEU",
                             "CAUSALEMOVADV",
                             "CAMOVMAG",
                             "CAMOVCCR",
                             "CAFATTDIFF",
                             "CAFTSOSP",
                             "CAMOVSSP",
                             "CAFTCASSA",
                             "CAINFACASSA",
                             "CAINFACASSA12",
                             "CANOTEVAR",
                             "CABLINDATA",
                             "CADESCBENIUSATI",
                             "CADESCBENISTRU",
                             "CADESCMOVADV",
                             "CADESCMOVMAG",
                             "CADESCMOVCCR",
                             "",
                             "CACONCATIMP",
                             "CACONCATPRO",
                             "CADESCCONCATIMP",
                             "CADESCCONCATPRO",
                             "CADIAPPIVACASSA",
                             "CAAUTOFATTURA",
                             "CAVERSIONE",
                             "CAFLAGPERSONAL",
                             "CASPLITPAY",
                             "CASPLITPAYSOSP",
                             "CASPLITPAYPAGSO",
                             "CAIVAMOSS",
                             "CASPLITCOMMLE",
                             "CAFLAGMOVBEU",
                             "CAFLAGMOVBNS",
                             "CAFLAGMOVADV",
                             "CAFLAGMOVMAG",
                             "CAFLAGMOVCCR",
                             "CAAPPBANCA",
                             "CAINSOLUTO",
                             "CAIVAIOSS"};

constexpr int32_t ULTIMO_CODICE_UTENTE = 9999;
// The causal views: by code (the locked typology), the locked causals only, the others only; and
// the typologies that admit only locked causals and only the others.
constexpr int VISTA_CAUSALI_CODICE = 0;
constexpr int VISTA_CAUSALI_BLINDATE = 1;
constexpr int VISTA_CAUSALI_NON_BLINDATE = 2;
constexpr int32_t TIPOLOGIA_BLINDATE = 2;
constexpr int32_t TIPOLOGIA_NON_BLINDATE = 3;
constexpr int F_TIPO_MOVIMENTO = 2;
constexpr int F_TIPO_REGISTRO_IVA = 3;
constexpr int F_TIPO_REGISTRO_CORRISPETTIVI = 6;
constexpr int F_PAGAMENTO_SCADENZE = 10;

struct Etichetta {
    bool attiva;
    const char* testo;
    const char* abbreviata;
};

std::string primaEtichetta(std::initializer_list<Etichetta> etichette, bool abbreviata,
                           bool maiuscolo) {
    for (const auto& e : etichette) {
        if (!e.attiva) continue;
        std::string t = abbreviata ? e.abbreviata : e.testo;
        if (maiuscolo)
            for (auto& c : t)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return t;
    }
    return {};
}

CreaLettoreCausaleCollegata& creatoreLettori() {
    static CreaLettoreCausaleCollegata crea;
    return crea;
}

CreaSelettoreCausaleComune& creatoreSelettoreComune() {
    static CreaSelettoreCausaleComune crea;
    return crea;
}

// The kind of the messages a causal check posts.
constexpr int32_t LIVELLO_CONTROLLO = 2;

// The steps of `DatiCompleti`, in the order they run: bit, reading object (-1 the chained
// causals), linked code's field, description's field, member text.
struct PassoCompletamento {
    int32_t bit;
    int lettore;
    std::string_view progId;
    int campoCodice;
    int campoDescrizione;
    std::string_view membro;
};
constexpr PassoCompletamento kPassi[] = {
    {1, 0, PROGID_CAUSALI_ADV, 12, 25, ".CompletaDatiAdv()"},
    {2, 1, PROGID_CAUSALI_CCR, 14, 27, ".CompletaDatiCCR()"},
    {4, 2, PROGID_CAUSALI_BNS, 5, 24, ".CompletaDatiBNS()"},
    {8, -1, {}, 29, 31, ".CompletaDatiCausali()"},
    {16, -1, {}, 30, 32, ".CompletaDatiCausali()"},
    {32, 3, PROGID_CAUSALI_BEU, 11, 23, ".CompletaDatiBeu()"},
    {64, 4, ARCHIVIO_CAUSALI_MAGAZZINO, 13, 26, ".CompletaDatiMag()"},
};

}  // namespace

void impostaCreaLettoreCausaleCollegata(CreaLettoreCausaleCollegata crea) {
    creatoreLettori() = std::move(crea);
}

void impostaCreaSelettoreCausaleComune(CreaSelettoreCausaleComune crea) {
    creatoreSelettoreComune() = std::move(crea);
}


int cUniBusCAUSAB::idArchivio() const {
    return gestioneBlindata_ ? ID_CAUSALI_BLINDATE : ID_CAUSALI;
}

std::string cUniBusCAUSAB::GetMacro(int indice) const {
    return indice >= 0 && indice < static_cast<int>(std::size(CAMPI)) ? CAMPI[indice] : "";
}

std::vector<int> cUniBusCAUSAB::campiChiave(int chiave) const {
    switch (chiave) {
        case 0:
            return {0};
        case 1:
            return {1};
        case 2:
            return {F_TIPO_REGISTRO_IVA, 0};
        default:
            return {};
    }
}

int32_t cUniBusCAUSAB::numero(int indice) {
    const Valore v = valore(GetMacro(indice));
    if (const auto* n = std::get_if<int32_t>(&v)) return *n;
    return 0;
}
void cUniBusCAUSAB::scriviNumero(int indice, int32_t v) {
    scrivi(GetMacro(indice), v);
}
std::string cUniBusCAUSAB::testoCampo(int indice) {
    const Valore v = valore(GetMacro(indice));
    if (const auto* t = std::get_if<std::string>(&v)) return *t;
    return testoValore(v);
}
void cUniBusCAUSAB::scriviTesto(int indice, const std::string& v) {
    scrivi(GetMacro(indice), testo(v));
}
bool cUniBusCAUSAB::flag(int indice, FormaFlag forma) {
    return testoCampo(indice) == forma.vero;
}
void cUniBusCAUSAB::scriviFlag(int indice, FormaFlag forma, bool v) {
    scriviTesto(indice, v ? forma.vero : forma.falso);
}
std::string cUniBusCAUSAB::codice(int indice) {
    return testoCampo(indice);
}

int cUniBusCAUSAB::ReadCausale(int32_t causale, bool bloccato, bool riposiziona) {
    const std::string testoMembro = membro(".ReadCausale()");
    int esito = 1;
    try {
        {
            UsoArchivio uso(*this, 0, true);
            if (!uso.aperto()) {
                esito = -1;
            } else {
                SetKey0(causale);
                esito = Read(bloccato, riposiziona);
            }
        }
        if (esito == -1) Error()->Trace().push_back(testoMembro);
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

int32_t cUniBusCAUSAB::GetNextCodiceUtente() {
    const std::string testoMembro = membro(".GetNextCodiceUtente()");
    int32_t esito = 1;
    try {
        {
            UsoArchivio uso(*this, 0, true);
            if (!uso.aperto()) {
                esito = -1;
            } else {
                switch (record().MoveLast()) {
                    case 0: {
                        const int32_t ultimo = FldCodice();
                        if (ultimo < FirstCodiceUtente())
                            esito = FirstCodiceUtente();
                        else
                            esito = ultimo + 1 > ULTIMO_CODICE_UTENTE ? -2 : ultimo + 1;
                        break;
                    }
                    case 1:
                        esito = FirstCodiceUtente();
                        break;
                    case -1:
                        esito = -1;
                        break;
                    default:
                        break;
                }
            }
        }
        if (esito == -1) Error()->Trace().push_back(testoMembro);
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    return esito;
}

std::string cUniBusCAUSAB::GetItemKey(int32_t codice) {
    try {
        return "K|" + std::to_string(codice != 0 ? codice : FldCodice());
    } catch (...) {
        Error()->AddError(membro(".GetItemKey()"));
        return {};
    }
}

int32_t cUniBusCAUSAB::NewCode() {
    int32_t esito = -1;
    try {
        const int stato = record().MoveLast();
        if (stato < 0) {
            Error()->Trace().push_back(membro(".FindLast()"));
        } else if (stato != 0) {
            esito = FirstCodiceUtente();
        } else {
            const int32_t ultimo = FldCodice();
            if (ultimo >= ULTIMO_CODICE_UTENTE)
                esito = 0;
            else
                esito = ultimo >= FirstCodiceUtente() ? ultimo + 1 : FirstCodiceUtente();
        }
    } catch (...) {
        Error()->AddError(membro(".NewCode()"));
    }
    return esito;
}

std::string cUniBusCAUSAB::GetDescrizioneIVAPerCassa(bool abbreviata, bool maiuscolo) {
    return primaEtichetta(
        {{FldFatturaIVAPerCassa(), "Fattura", "Fatt."},
         {FldIncassoPagamentoIVAPerCassa(), "Incasso/Pagamento", "Inc./Pag."},
         {FldIVAPerCassaEsibilePerDecorrenza12Mesi(), "Decorrenza 12 mesi", "Decorr. 12 mesi"}},
        abbreviata, maiuscolo);
}
std::string cUniBusCAUSAB::GetDescrizioneIVASospeso(bool abbreviata, bool maiuscolo) {
    return primaEtichetta(
        {{FldFatturaInSospeso(), "Fattura", "Fatt."},
         {FldIncassoPagamentoFatturaInSospeso(), "Incasso/Pagamento", "Inc./Pag."}},
        abbreviata, maiuscolo);
}
std::string cUniBusCAUSAB::GetDescrizioneSplitPayment(bool abbreviata, bool maiuscolo) {
    return primaEtichetta(
        {{FldSplitPayment(), "Fattura", "Fatt."},
         {FldFatturaSospesaSplitPayment(), "Fattura sospesa", "Fatt. sosp."},
         {FldPagamentoFatturaSospesaSplitPayment(), "Pagamento Fattura sospesa", "Pag.Ft.sosp."}},
        abbreviata, maiuscolo);
}

int32_t cUniBusCAUSAB::FldTipoRegistroIVA() {
    return fnEnumTipoRegistroIvaCauFromValue(codice(F_TIPO_REGISTRO_IVA));
}
void cUniBusCAUSAB::ImpostaFldTipoRegistroIVA(int32_t v) {
    scriviTesto(F_TIPO_REGISTRO_IVA, fnValueTipoRegistroIvaCauFromEnum(v));
}
int32_t cUniBusCAUSAB::FldTipoRegistroCorrispettivi() {
    return fnEnumTipoRegistroCorrispettiviCauFromValue(codice(F_TIPO_REGISTRO_CORRISPETTIVI));
}
void cUniBusCAUSAB::ImpostaFldTipoRegistroCorrispettivi(int32_t v) {
    scriviTesto(F_TIPO_REGISTRO_CORRISPETTIVI, fnValueTipoRegistroCorrispettiviCauFromEnum(v));
}
int32_t cUniBusCAUSAB::FldTipoMovimento() {
    return fnEnumTipoMovimentoCauFromValue(codice(F_TIPO_MOVIMENTO), FldTipoRegistroIVA());
}
void cUniBusCAUSAB::ImpostaFldTipoMovimento(int32_t v) {
    scriviTesto(F_TIPO_MOVIMENTO, fnValueTipoMovimentoCauFromEnum(v));
}
int32_t cUniBusCAUSAB::FldPagamentoGestioneScadenze() {
    return fnEnumTipoPagScadCauFromValue(codice(F_PAGAMENTO_SCADENZE));
}
void cUniBusCAUSAB::ImpostaFldPagamentoGestioneScadenze(int32_t v) {
    scriviTesto(F_PAGAMENTO_SCADENZE, fnValueTipoPagScadCauFromEnum(v));
}

std::string cUniBusCAUSAB::FldTipoRegistroIVADescrizione(int32_t v, bool abbreviata,
                                                         bool maiuscolo) {
    return fnDescrizioneTipoRegistroIvaCau(v != 0 ? v : FldTipoRegistroIVA(), abbreviata,
                                           maiuscolo);
}
std::string cUniBusCAUSAB::FldTipoRegistroCorrispettiviDescrizione(int32_t v, bool abbreviata,
                                                                   bool maiuscolo) {
    return fnDescrizioneTipoRegistroCorrispettiviCau(v != 0 ? v : FldTipoRegistroCorrispettivi(),
                                                     abbreviata, maiuscolo);
}
std::string cUniBusCAUSAB::FldTipoMovimentoDescrizione(int32_t v, int32_t, bool abbreviata,
                                                       bool maiuscolo) {
    return fnDescrizioneTipoMovimentoCau(v != 0 ? v : FldTipoMovimento(), abbreviata, maiuscolo);
}
std::string cUniBusCAUSAB::FldPagamentoGestioneScadenzeDescrizione(int32_t v, bool abbreviata,
                                                                   bool maiuscolo) {
    return fnDescrizioneTipoPagScadCau(v != 0 ? v : FldPagamentoGestioneScadenze(), abbreviata,
                                       maiuscolo);
}

int32_t cUniBusCAUSAB::GetEnumTipoRegistroIvaCauFromValue(const std::string& c) {
    return fnEnumTipoRegistroIvaCauFromValue(c);
}
int32_t cUniBusCAUSAB::GetEnumTipoRegistroCorrispettiviCauFromValue(const std::string& c) {
    return fnEnumTipoRegistroCorrispettiviCauFromValue(c);
}
std::string cUniBusCAUSAB::GetValueTipoRegistroIvaCauFromEnum(int32_t v) {
    return fnValueTipoRegistroIvaCauFromEnum(v);
}
std::string cUniBusCAUSAB::GetValueTipoRegistroCorrispettiviCauFromEnum(int32_t v) {
    return fnValueTipoRegistroCorrispettiviCauFromEnum(v);
}
std::string cUniBusCAUSAB::GetValueTipoMovimentoCauFromEnum(int32_t v) {
    return fnValueTipoMovimentoCauFromEnum(v);
}
std::string cUniBusCAUSAB::GetValueTipoPagScadCauFromEnum(int32_t v) {
    return fnValueTipoPagScadCauFromEnum(v);
}

int cUniBusCAUSAB::ControllaCausale(bool bSilente) {
    Messages()->Clear();
    try {
        bool passata = false;
        std::string buffer;
        int tipoMessaggio = 0;
        std::vector<std::string> testi;
        if (gestioneBlindata_) {
            cCausaleBlind selettore;
            selettore.ImpostaError(Error());
            selettore.ImpostaCodiceObbligatorio(codiceObbligatorio_);
            selettore.ImpostaTipoAttivita(tipoAttivita_);
            selettore.ImpostaTipologiaCausale(tipologiaCausaleBlindata_);
            selettore.ImpostaCodiceAzienda(CodiceAzienda());
            selettore.ImpostaCodiceAziendaRif(codiceAziendaRif_);
            selettore.ImpostaCodice(FldCodice());
            passata = selettore.ControlliCausale(bSilente);
            buffer = selettore.Buffer();
            tipoMessaggio = selettore.TipoMessaggio();
            if (selettore.Messaggi()) testi = *selettore.Messaggi();
        } else {
            auto selettore = selettoreComune();
            selettore->ImpostaCodice(FldCodice());
            passata = selettore->ControlliCausale(bSilente);
            buffer = selettore->Buffer();
            tipoMessaggio = selettore->TipoMessaggio();
            testi = selettore->Messaggi();
        }
        if (passata) record().ImpostaBuffer(buffer);
        if (tipoMessaggio != 0)
            for (const auto& testo : testi) AddMessage("CACOD", testo, LIVELLO_CONTROLLO);
        return (Messages()->Types() & LIVELLO_CONTROLLO) != 0 ? 1 : 0;
    } catch (...) {
        Error()->AddError(membro(".ControllaCausale()"));
        return 1;
    }
}

std::unique_ptr<SelettoreCausaleComune> cUniBusCAUSAB::selettoreComune() {
    std::unique_ptr<SelettoreCausaleComune> selettore;
    if (creatoreSelettoreComune()) selettore = creatoreSelettoreComune()();
    if (!selettore)
        throw ErroreArchivio(
            ERR_ARCHIVIO,
            "l'oggetto " + std::string(PROGID_SELETTORE_CAUSALI_COMUNE) + " non \xe8 installato");
    selettore->ImpostaInibisciFiltriSuAziende(inibisciFiltriSuAziende_);
    selettore->ImpostaTipoAziendaRiferimento(tipoAziendaRiferimento_);
    selettore->ImpostaCodiceAzienda(CodiceAzienda());
    selettore->ImpostaCodiceAziendaRif(codiceAziendaRif_);
    selettore->ImpostaTipologiaCausale(tipologiaCausale_);
    return selettore;
}

int cUniBusCAUSAB::Vista(int tipoVista, bool syncBuffer, std::string* bufferScelto,
                         const std::string& nomeVista, const std::string& percorso, int chiave) {
    if (tipoVista >= VISTA_CAUSALI_CODICE && tipoVista <= VISTA_CAUSALI_NON_BLINDATE)
        return VistaExt(tipoVista, syncBuffer, bufferScelto);
    try {
        // The class names no view of its own: a named view needs its name from the caller.
        if (nomeVista.empty() && GetPdsNameVista(tipoVista).empty())
            throw ErroreArchivio(ERR_VISTA);
        return IUniBusArchivio::Vista(tipoVista, syncBuffer, bufferScelto, nomeVista, percorso,
                                      chiave);
    } catch (...) {
        Error()->AddError(membro(".Vista(" + nomeVista + ")"));
        return -1;
    }
}

int cUniBusCAUSAB::VistaExt(int tipoVista, bool syncBuffer, std::string* bufferScelto) {
    try {
        const auto codiceRecord = [this] { return FldCodice(); };
        const int32_t codice = bufferScelto != nullptr && !bufferScelto->empty()
                                   ? leggiDaBuffer(*bufferScelto, codiceRecord)
                                   : codiceRecord();
        int esito = 0;
        std::string scelto;
        if (gestioneBlindata_) {
            cCausaleBlind selettore;
            selettore.ImpostaError(Error());
            selettore.ImpostaTipoAttivita(tipoAttivita_);
            selettore.ImpostaCodiceAzienda(CodiceAzienda());
            selettore.ImpostaCodiceAziendaRif(codiceAziendaRif_);
            const int32_t tipologia = tipoVista == VISTA_CAUSALI_BLINDATE ? TIPOLOGIA_BLINDATE
                                      : tipoVista == VISTA_CAUSALI_NON_BLINDATE
                                          ? TIPOLOGIA_NON_BLINDATE
                                          : tipologiaCausaleBlindata_;
            selettore.ImpostaTipologiaCausale(tipologia);
            selettore.ImpostaCodice(codice);
            selettore.ImpostaTipoVista(cCausaleBlind::causVistaPerCodice);
            esito = selettore.VistaCausali();
            if (esito == 0) scelto = selettore.Buffer();
        } else {
            auto selettore = selettoreComune();
            selettore->ImpostaCodice(codice);
            selettore->ImpostaTipoVista(cCausaleBlind::causVistaPerCodice);
            esito = selettore->VistaCausali();
            if (esito == 0) scelto = selettore->Buffer();
        }
        if (esito != 0) return esito;
        prendiScelta(scelto, syncBuffer, bufferScelto);
        return 0;
    } catch (...) {
        Error()->AddError(membro(".VistaExt()"));
        return -1;
    }
}

int cUniBusCAUSAB::completaDescrizione(int indiceLettore, std::string_view progId, int32_t codice,
                                       int campoDescrizione, std::string_view testoMembro) {
    try {
        auto& lettore = lettori_[static_cast<std::size_t>(indiceLettore)];
        if (!lettore) {
            if (creatoreLettori()) lettore = creatoreLettori()(progId);
            if (!lettore) return 1;
            lettore->ImpostaError(Error());
        }
        if ((!lettore->Aperto() || !OttimizzaCicli()) && lettore->Apri() < 0) return -1;
        const int stato = lettore->Leggi(codice);
        if (stato == 0) scriviTesto(campoDescrizione, lettore->Descrizione());
        if (!OttimizzaCicli()) lettore->Chiudi();
        return stato < 0 ? -1 : stato == 0 ? 0 : 1;
    } catch (...) {
        Error()->AddError(membro(testoMembro));
        return -1;
    }
}

int cUniBusCAUSAB::completaCatenate(int32_t codice, int campoDescrizione) {
    try {
        if (!catenate_) {
            catenate_ = std::make_unique<cUniBusCAUSAB>();
            catenate_->ImpostaError(Error());
        }
        if ((!OttimizzaCicli() || catenate_->IsArchivioClosed()) &&
            catenate_->OpenArchivio(1, 1, 0) < 0)
            return -1;
        catenate_->SetKey0(codice, false);
        const int stato = catenate_->Read(false, false);
        if (stato == 0) scriviTesto(campoDescrizione, catenate_->FldDescrizione());
        if (!OttimizzaCicli()) catenate_->CloseArchivio();
        return stato < 0 ? -1 : stato == 0 ? 0 : 1;
    } catch (...) {
        Error()->AddError(membro(".CompletaDatiCausali()"));
        return -1;
    }
}

int cUniBusCAUSAB::DatiCompleti(int32_t daCompletare, int32_t* completati) {
    int esito = 1;
    try {
        for (const auto& passo : kPassi) {
            if (daCompletare != 0 && (daCompletare & passo.bit) == 0) continue;
            scriviTesto(passo.campoDescrizione, "");
            const int32_t codice = numero(passo.campoCodice);
            if (codice == 0) continue;
            const int r = passo.lettore < 0
                              ? completaCatenate(codice, passo.campoDescrizione)
                              : completaDescrizione(passo.lettore, passo.progId, codice,
                                                    passo.campoDescrizione, passo.membro);
            if (r < 0) {
                scriviTesto(passo.campoDescrizione, "");
                return -1;
            }
            if (r == 0) {
                esito = 0;
                if (completati) *completati |= passo.bit;
            }
        }
    } catch (...) {
        Error()->AddError(membro(".DatiCompleti()"));
        esito = -1;
    }
    return esito;
}

void cUniBusCAUSAB::chiudiAusiliari() {
    for (auto& lettore : lettori_)
        if (lettore) lettore->Chiudi();
    if (catenate_) catenate_->CloseArchivio();
    if (personalizzazioni_) {
        personalizzazioni_->ImpostaOttimizzaCicli(false);
        personalizzazioni_->CloseArchivio();
    }
}

std::shared_ptr<ItemRecord> cUniBusCAUSAB::InsertSort(int32_t codice, const std::string& buffer) {
    try {
        std::string primaDi;
        for (const auto& item : *Items()) {
            const std::string& chiave = item->Key();
            const auto separatore = chiave.find('|');
            if (separatore == std::string::npos)
                throw ErroreArchivio(ERR_DATI_NON_VALIDI, "chiave senza separatore: " + chiave);
            const auto fine = chiave.find('|', separatore + 1);
            if (std::stol(chiave.substr(separatore + 1, fine - separatore - 1)) > codice) {
                primaDi = chiave;
                break;
            }
        }
        record().ImpostaBuffer(buffer);
        auto nuovo = std::make_shared<ItemRecord>();
        nuovo->ImpostaBuffer(buffer);
        const std::string chiave = GetItemKey(codice);
        nuovo->ImpostaKey(chiave);
        Items()->AddPrimaDi(nuovo, chiave, primaDi);
        return nuovo;
    } catch (...) {
        Error()->AddError(membro(".InsertSort()"));
        return nullptr;
    }
}

std::string cUniBusCAUSAB::GetDescrizionePersonalizzata(int32_t tipoAttivita,
                                                        int32_t codiceCausale,
                                                        int32_t codiceModello,
                                                        int32_t codiceAzienda, bool sincronizza,
                                                        bool bloccato, bool riposiziona) {
    std::string descrizione;
    try {
        if (tipoAttivita == 0) tipoAttivita = TipoAttivita();
        if (codiceCausale == 0) codiceCausale = FldCodice();
        if (codiceModello == 0) codiceModello = CodiceAziendaRif();
        if (codiceAzienda == 0) codiceAzienda = CodiceAzienda();
        if (tipoAttivita == 0 || (codiceAzienda <= 0 && codiceModello <= 0)) return {};
        if (!personalizzazioni_) {
            personalizzazioni_ = std::make_unique<cUniBusPERSCAUB>();
            personalizzazioni_->ImpostaError(Error());
            personalizzazioni_->ImpostaProgress(Progress());
        }
        personalizzazioni_->ImpostaOttimizzaCicli(OttimizzaCicli());
        descrizione = descrizionePersonalizzata(*personalizzazioni_, tipoAttivita, codiceCausale,
                                                codiceModello, codiceAzienda, bloccato,
                                                riposiziona);
        if (!descrizione.empty() && sincronizza) ImpostaFldDescrizione(descrizione);
    } catch (...) {
        Error()->AddError(membro(".GetDescrizionePersonalizzata()"));
    }
    return descrizione;
}

}  // namespace kal::archivi
