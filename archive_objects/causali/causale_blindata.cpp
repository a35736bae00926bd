#include "archive_objects/causali/causale_blindata.hpp"

#include <utility>

#include "archive_objects/causali/regole_tipologia.hpp"
#include "platform/base/messaggi.hpp"

namespace kal::archivi {

namespace {

CreaArchivioCausaliSchema& creatoreSchema() {
    static CreaArchivioCausaliSchema crea;
    return crea;
}

constexpr int STILE_AVVISO = 48;   // exclamation icon, OK button
constexpr int STILE_CRITICO = 16;  // critical icon
constexpr const char* TITOLO = "Attenzione!!";

void mostra(base::GenereMessaggio genere, int stile, const std::string& testo) {
    base::Messaggio m;
    m.genere = genere;
    m.stile = stile;
    m.testo = testo;
    m.titolo = TITOLO;
    base::servizioMessaggi().mostra(m);
}

// The causal object's properties the typology rules compare, by name.
using Lettura = long long (*)(cUniBusCAUSAB&);
struct Proprieta {
    std::string_view nome;
    Lettura leggi;
};
const Proprieta kProprieta[] = {
    {"FldTipoRegistroIVA", [](cUniBusCAUSAB& c) -> long long { return c.FldTipoRegistroIVA(); }},
    {"FldTipoMovimento", [](cUniBusCAUSAB& c) -> long long { return c.FldTipoMovimento(); }},
    {"FldTipoRegistroCorrispettivi",
     [](cUniBusCAUSAB& c) -> long long { return c.FldTipoRegistroCorrispettivi(); }},
    {"FldPagamentoGestioneScadenze",
     [](cUniBusCAUSAB& c) -> long long { return c.FldPagamentoGestioneScadenze(); }},
    {"FldNotaDiVariazione", [](cUniBusCAUSAB& c) -> long long { return c.FldNotaDiVariazione(); }},
    {"FldFatturaAutotrasporto",
     [](cUniBusCAUSAB& c) -> long long { return c.FldFatturaAutotrasporto(); }},
    {"FldFatturaIVAPerCassa",
     [](cUniBusCAUSAB& c) -> long long { return c.FldFatturaIVAPerCassa(); }},
    {"FldFatturaInSospeso", [](cUniBusCAUSAB& c) -> long long { return c.FldFatturaInSospeso(); }},
    {"FldIncassoPagamentoFatturaInSospeso",
     [](cUniBusCAUSAB& c) -> long long { return c.FldIncassoPagamentoFatturaInSospeso(); }},
    {"FldIncassoPagamentoIVAPerCassa",
     [](cUniBusCAUSAB& c) -> long long { return c.FldIncassoPagamentoIVAPerCassa(); }},
    {"FldIVAPerCassaEsibilePerDecorrenza12Mesi",
     [](cUniBusCAUSAB& c) -> long long { return c.FldIVAPerCassaEsibilePerDecorrenza12Mesi(); }},
    {"FldSplitPayment", [](cUniBusCAUSAB& c) -> long long { return c.FldSplitPayment(); }},
    {"FldFatturaSospesaSplitPayment",
     [](cUniBusCAUSAB& c) -> long long { return c.FldFatturaSospesaSplitPayment(); }},
    {"FldPagamentoFatturaSospesaSplitPayment",
     [](cUniBusCAUSAB& c) -> long long { return c.FldPagamentoFatturaSospesaSplitPayment(); }},
    {"FldAutofattura", [](cUniBusCAUSAB& c) -> long long { return c.FldAutofattura(); }},
    {"FldIVAMOSS", [](cUniBusCAUSAB& c) -> long long { return c.FldIVAMOSS(); }},
    {"FldIVAIOSS", [](cUniBusCAUSAB& c) -> long long { return c.FldIVAIOSS(); }},
    {"FldRisconti", [](cUniBusCAUSAB& c) -> long long { return c.FldRisconti(); }},
    {"FldCausaleBeniUsati", [](cUniBusCAUSAB& c) -> long long { return c.FldCausaleBeniUsati(); }},
    {"FldCausaleAgenzieDiViaggio",
     [](cUniBusCAUSAB& c) -> long long { return c.FldCausaleAgenzieDiViaggio(); }},
};

}  // namespace

void impostaCreaArchivioCausaliSchema(CreaArchivioCausaliSchema crea) {
    creatoreSchema() = std::move(crea);
}

std::unique_ptr<ArchivioCausaliSchema> creaArchivioCausaliSchema(std::string_view progId) {
    std::unique_ptr<ArchivioCausaliSchema> oggetto;
    if (creatoreSchema()) oggetto = creatoreSchema()(progId);
    if (!oggetto)
        throw ErroreArchivio(ERR_ARCHIVIO,
                             "l'oggetto " + std::string(progId) + " non \xe8 installato");
    return oggetto;
}

// What the typology rules read: the causal object holding the selector's record, the selector's
// own record and settings, and the two scheme tests.
class cCausaleBlind::Verifica : public CausaleInVerifica {
  public:
    explicit Verifica(cCausaleBlind& selettore) : s_(selettore) {}
    long long proprieta(std::string_view nome) override {
        for (const auto& p : kProprieta)
            if (p.nome == nome) return p.leggi(s_.causale_);
        throw ErroreArchivio(ERR_DATI_NON_VALIDI,
                             "propriet\xe0 della causale sconosciuta: " + std::string(nome));
    }
    std::string campoSelettore(std::string_view nome) override {
        return s_.archivio_.Record()->Campo(nome)->Valore();
    }
    int tipoAttivita() override { return s_.tipoAttivita_; }
    bool provaBeniUsati() override {
        return s_.provaSchema(s_.causale_.FldCausaleBeniUsati(), s_.beniUsati_, false);
    }
    bool provaAgenzieDiViaggio() override {
        return s_.provaSchema(s_.causale_.FldCausaleAgenzieDiViaggio(), s_.agenzieDiViaggio_, true);
    }

  private:
    cCausaleBlind& s_;
};

cCausaleBlind::cCausaleBlind() : errore_(std::make_shared<cError>()) {
    archivio_.ImpostaError(errore_);
    causale_.ImpostaError(errore_);
    personalizzazioni_.ImpostaError(errore_);
}

cCausaleBlind::~cCausaleBlind() = default;

std::string cCausaleBlind::membro(std::string_view testo) const {
    return std::string(NOME_LIBRERIA) + ".cCausaleBlind" + std::string(testo);
}

void cCausaleBlind::ImpostaOttimizzaCicli(bool ottimizza) {
    ottimizzaCicli_ = ottimizza;
    if (!ottimizza) {
        archivio_.CloseArchivio();
        personalizzazioni_.CloseArchivio();
    }
}

int32_t cCausaleBlind::Codice() {
    return archivio_.FldCodice();
}

std::string cCausaleBlind::Descrizione() {
    return archivio_.FldDescrizione();
}

std::string cCausaleBlind::Buffer() {
    return archivio_.Record()->Buffer();
}

toolbox::AISRecord* cCausaleBlind::Record() {
    return archivio_.Record();
}

void cCausaleBlind::segnala(const std::string& testo, int tipo, bool bSilente) {
    if (messaggi_) messaggi_->push_back(testo);
    tipoMessaggio_ = tipo;
    if (!bSilente) mostra(base::GenereMessaggio::Avviso, STILE_AVVISO, testo);
}

bool cCausaleBlind::OpenArchivi(int chiave) {
    try {
        if (archivio_.IsArchivioClosed() || !ottimizzaCicli_) {
            archivio_.CloseArchivio();
            archivio_.OpenArchivio(1, 1, chiave == 0 ? 0 : 1);
        }
        // The customisations are opened only for a check that asks for them; when their archive
        // cannot be opened no customised description applies, and the causal is still checked.
        if (chiedePersonalizzazione() &&
            (personalizzazioni_.Archivio()->Handle() < 0 || !ottimizzaCicli_)) {
            personalizzazioni_.CloseArchivio();
            personalizzazioni_.OpenArchivio(1, 1, 0);
        }
        return !archivio_.IsArchivioClosed();
    } catch (...) {
        errore_->AddError(membro(".OpenArchivi()"));
        return false;
    }
}

void cCausaleBlind::CloseArchivi() {
    if (ottimizzaCicli_) return;
    archivio_.CloseArchivio();
    personalizzazioni_.CloseArchivio();
}

bool cCausaleBlind::chiedePersonalizzazione() const {
    return tipoAttivita_ != 0 && (codiceAzienda_ != 0 || codiceAziendaRif_ != 0);
}

void cCausaleBlind::AggiornaDescrizionePersonalizzata() {
    try {
        if (!chiedePersonalizzazione()) return;
        const std::string descrizione = GetDescPersonalizzata();
        if (!descrizione.empty()) archivio_.ImpostaFldDescrizione(descrizione);
    } catch (...) {
        errore_->AddError(membro(".AggiornaDescrizionePersonalizzata()"));
    }
}

std::string cCausaleBlind::GetDescPersonalizzata() {
    try {
        if (personalizzazioni_.Archivio()->Handle() < 0) return {};
        return descrizionePersonalizzata(personalizzazioni_, tipoAttivita_, archivio_.FldCodice(),
                                         codiceAziendaRif_, codiceAzienda_);
        return {};
    } catch (...) {
        errore_->AddError(membro(".GetDescPersonalizzata()"));
        return {};
    }
}

int cCausaleBlind::Read(int chiave, std::string& testoErrore) {
    int esito = 1;
    try {
        archivio_.SetKey0(archivio_.FldCodice());
        const int stato = archivio_.Read(false, false);
        if (stato == 0) {
            esito = 0;
        } else if (stato < 0) {
            testoErrore = testoErroreArchivi(ERR_ARCHIVIO) + " " +
                          archivio_.GetDescriptionIsamError(true, 0, false);
            esito = -1;
        }
    } catch (...) {
        errore_->AddError(membro(".Read(Key=" + std::to_string(chiave) + ")"));
        esito = -1;
    }
    return esito;
}

bool cCausaleBlind::CheckFiltri(bool bSilente) {
    try {
        AggiornaDescrizionePersonalizzata();
        return CheckTipologia(bSilente);
    } catch (...) {
        errore_->AddError(membro(".CheckFiltri()"));
        return false;
    }
}

bool cCausaleBlind::CheckTipologia(bool bSilente) {
    try {
        causale_.Record()->ImpostaBuffer(archivio_.Record()->Buffer());
        Verifica verifica(*this);
        const auto messaggio = fnVerificaTipologia(tipologiaCausale_, verifica);
        if (!messaggio || messaggio->empty()) return true;
        segnala(*messaggio, tpmesTipologiaErrata, bSilente);
        return false;
    } catch (...) {
        errore_->AddError(membro(".CheckTipologia()"));
        return false;
    }
}

bool cCausaleBlind::provaSchema(int32_t codice,
                                std::optional<std::map<std::string, int32_t>>& elenco,
                                bool agenzie) {
    if (codice == 0) return false;
    if (!elenco) caricaSchema(elenco, agenzie);
    return elenco && elenco->count(std::to_string(codice)) > 0;
}

void cCausaleBlind::caricaSchema(std::optional<std::map<std::string, int32_t>>& elenco,
                                 bool agenzie) {
    const GeneriSchema generi = agenzie ? fnGeneriAgenzieDiViaggio(tipologiaCausale_)
                                        : fnGeneriBeniUsati(tipologiaCausale_);
    if (generi.vendite == 0 && generi.acquisti == 0) return;
    auto oggetto =
        creaArchivioCausaliSchema(agenzie ? PROGID_CAUSALI_AGENZIE : PROGID_CAUSALI_BENI_USATI);
    if (oggetto->OpenArchivio(1, 1, 0) < 0) return;
    elenco.emplace();
    const std::string tipoRecordInizio = agenzie ? oggetto->TipoRecord() : std::string();
    oggetto->SetKey0(tipoRecordInizio, 0, false);
    const std::string tipoRecordFine = agenzie ? oggetto->TipoRecord() : std::string();
    oggetto->SetKey0(tipoRecordFine, cUniEnv01::MAX_INT, true);
    const bool acquisti = generi.acquisti != 0;
    const int genere = acquisti ? generi.acquisti : generi.vendite;
    const int t = tipologiaCausale_;
    // The kind of document a causal of the scheme is: 2 credit note, 4 debit note, 1 invoice,
    // 0 none that the typology takes.
    const auto genereDocumento = [agenzie](const CausaleSchema& c) {
        if (!agenzie) return c.tipoDocumento == 2 ? 2 : c.tipoDocumento == 4 ? 4 : 1;
        if (!c.notaDiVariazione) return 1;
        return c.tipoOperazione == 2 ? 2 : c.tipoOperazione == 1 ? 4 : 0;
    };
    const auto presa = [&](const CausaleSchema& c) {
        const int m = c.tipoMovimento;
        bool movimento = false;
        bool tutte = false;
        if (agenzie && acquisti) {
            movimento = m == 8 || m == 16 || m == 32;
            tutte = t == 144 || t == 145;
        } else if (agenzie) {
            movimento = m == 2 || m == 4 || m == 64;
            tutte = t == 146 || t == 147;
        } else if (acquisti) {
            movimento = m == 1 || m == 8;
            tutte = t == 117 || t == 144;
        } else {
            movimento = m == 2 || m == 4;
            tutte = t == 116 || t == 146;
        }
        return movimento && (tutte || genereDocumento(c) == genere);
    };
    if (oggetto->Load(true) == 0) {
        for (const auto& c : oggetto->Elementi())
            if (presa(c)) elenco->emplace(std::to_string(c.codice), c.codice);
    }
    oggetto->CloseArchivio();
}

bool cCausaleBlind::ControlliCausale(bool bSilente) {
    messaggi_.emplace();
    tipoMessaggio_ = tpmesNessuno;
    try {
        if (codice_ == 0) {
            if (!codiceObbligatorio_) return true;
            segnala("Non \xe8 stato specificato alcun codice causale.", tpmesCausaleInesistente,
                    bSilente);
            return false;
        }
        if (!OpenArchivi(0)) {
            CloseArchivi();
            return true;
        }
        archivio_.ImpostaFldCodice(codice_);
        std::string testoErrore;
        const int letto = Read(0, testoErrore);
        if (letto != 0) {
            const std::string codice = std::to_string(codice_);
            segnala(letto == 1 ? "Codice causale " + codice + " non presente in archivio."
                               : "Lettura causale " + codice + " - " + testoErrore + ".",
                    tpmesCausaleInesistente, bSilente);
            CloseArchivi();
            return false;
        }
        const bool esito = CheckFiltri(bSilente);
        CloseArchivi();
        return esito;
    } catch (...) {
        const std::string testo = membro(".ControlliCausale(" + std::to_string(codice_) + ")");
        errore_->AddError(testo);
        mostra(base::GenereMessaggio::Errore, STILE_CRITICO, testo);
        return false;
    }
}

}  // namespace kal::archivi
