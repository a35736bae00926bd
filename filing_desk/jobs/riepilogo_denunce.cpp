#include "filing_desk/jobs/riepilogo_denunce.hpp"

#include <fmt/format.h>

#include "filing_desk/core/calendario_giornaliero.hpp"
#include "filing_desk/core/cartelle_applicazione.hpp"
#include "filing_desk/core/descrizione_azienda.hpp"
#include "filing_desk/core/nome_mese.hpp"
#include "filing_desk/core/scheda_dipendente.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/file/selezione_azienda.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/base/visualizzazione_euro.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/riepilogo_denunce.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/finestra_testo.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::desk {

namespace {

constexpr int TIPO_TESTATA = 2;
constexpr int TIPO_SEZIONE = 3;
constexpr int TIPO_PARTE_PAGINA = 4;
constexpr int TIPO_PIEDE = 5;
constexpr const char* TIPO_DIPENDENTI = "DC";
constexpr std::size_t MAX_TESTO_PROGRESSO = 150;

bool vuoto(const std::string& testo) {
    return testo.find_first_not_of(std::string_view(" \0", 2)) == std::string::npos;
}

std::string pulito(std::string testo) {
    const auto fine = testo.find_last_not_of(std::string_view(" \0", 2));
    testo.erase(fine == std::string::npos ? 0 : fine + 1);
    return testo;
}

}  // namespace

RiepilogoDenunce::RiepilogoDenunce(ui::MotoreStampa& motore, GenereRiepilogo genere)
    : motore_(motore),
      genere_(genere),
      atele_(pds::atele::tracciato),
      mtele_(pds::mtele::tracciato),
      teleR_(pds::tele_r::tracciato) {
    motore_.Eventi(this);
}

RiepilogoDenunce::~RiepilogoDenunce() {
    motore_.Eventi(nullptr);
}

bool RiepilogoDenunce::fnAreaHaCampi(const ui::AreaStampa& area) const {
    return !area.Campi().empty();
}

int RiepilogoDenunce::fnAltezzaRiservata() const {
    int altezza = 0;
    for (const ui::AreaStampa& a : motore_.Aree())
        if (a.Tipo() == TIPO_PARTE_PAGINA || a.Tipo() == TIPO_PIEDE) altezza += a.Altezza();
    return altezza;
}

int RiepilogoDenunce::fnAltezzaPiedePagina() const {
    int altezza = 0;
    for (const ui::AreaStampa& a : motore_.Aree())
        if (a.Tipo() == TIPO_PARTE_PAGINA && a.Nome() == "PPB") altezza += a.Altezza();
    return altezza;
}

// An area that does not fit goes to a new page; the engine places any area on an empty page, so
// the loop ends.
void RiepilogoDenunce::sbStampaFinoAStampata(const std::string& nome, int tipo) {
    while (!motore_.StampaArea(nome, 0, tipo))
        sbNuovaPagina();
}

void RiepilogoDenunce::sbNuovaPagina() {
    motore_.Avanza();
    ++paginaAzienda_;
}

void RiepilogoDenunce::sbStampaTestate() {
    std::vector<std::string> nomi;
    for (const ui::AreaStampa& a : motore_.Aree())
        if (a.Tipo() == TIPO_TESTATA && !a.Stampata() && fnAreaHaCampi(a)) nomi.push_back(a.Nome());
    for (const std::string& nome : nomi)
        sbStampaFinoAStampata(nome, TIPO_TESTATA);
}

void RiepilogoDenunce::sbStampaParteRiepilogo(int n) {
    // The former-ENPALS summary closes a page with its first part under the filler, which keeps
    // the foot's room free.
    if (n == 2 || genere_ == GenereRiepilogo::LavoratoriExEnpals)
        CompletaPagina(fnAltezzaPiedePagina());
    const std::string nome = n == 1 ? "PPA" : "PPB";
    const ui::AreaStampa* area = motore_.Area(nome);
    if (area != nullptr && area->Tipo() == TIPO_PARTE_PAGINA && fnAreaHaCampi(*area))
        sbStampaFinoAStampata(nome, TIPO_PARTE_PAGINA);
}

void RiepilogoDenunce::CompletaPagina(int hRis) {
    const int limite = motore_.AltezzaUtile();
    const int posizione = motore_.AltezzaUsata();
    if (posizione + hRis >= limite) return;
    ui::AreaStampa* riempitivo = motore_.Area("DKK");
    if (riempitivo == nullptr || riempitivo->Tipo() != TIPO_PARTE_PAGINA) return;
    riempitivo->Altezza(limite - posizione - hRis);
    motore_.StampaArea("DKK", 0, TIPO_PARTE_PAGINA);
}

// A detail section that does not fit above the closing parts closes the page and goes on the next
// one under the page headings.
void RiepilogoDenunce::sbStampaSezione(int n) {
    const std::string nome = n == 1 ? "DEA" : "DEB";
    const ui::AreaStampa* area = motore_.Area(nome);
    if (area == nullptr || area->Tipo() != TIPO_SEZIONE || !fnAreaHaCampi(*area)) return;
    while (!motore_.StampaArea(nome, fnAltezzaRiservata(), TIPO_SEZIONE)) {
        sbStampaParteRiepilogo(1);
        if (genere_ == GenereRiepilogo::Dipendenti) sbStampaParteRiepilogo(2);
        sbNuovaPagina();
        sbStampaTestate();
    }
}

void RiepilogoDenunce::sbAggiornaEtichettaProgresso(const std::string& lavoratore) {
    std::string testo = fmt::format("Mese/Anno: {}/{}|{}|{}|", opzioni_->mese, opzioni_->anno,
                                    testoAzienda_, lavoratore);
    if (testo.size() > MAX_TESTO_PROGRESSO) testo.resize(MAX_TESTO_PROGRESSO);
    labor::sbImpostaTestoFinestra(opzioni_->finestraProgresso, testo.c_str());
}

bool RiepilogoDenunce::fnApriArchiviRiepilogo() {
    fnImpostaCartellaCorrenteAzienda(azienda_, "LAV");
    const std::string cartella = fmt::format("/usr/lav/{:04d}/", azienda_);
    archivioAtele_.OpenTable("/usr/lav/base/atele", 1, 1, 0);
    archivioMtele_.OpenTable(cartella + "mtele", 1, 1, 0);
    archivioTeleR_.OpenTable(cartella + "tele_r", 1, 1, 0);
    std::vector<const toolbox::AISArchivio*> archivi = {&archivioAtele_, &archivioMtele_,
                                                        &archivioTeleR_};
    if (genere_ == GenereRiepilogo::LavoratoriExEnpals) {
        archivioTeleCg_.OpenTable(cartella + "tele_cg", 1, 1, 0);
        archivi.push_back(&archivioTeleCg_);
    }
    for (const toolbox::AISArchivio* a : archivi) {
        if (!a->AperturaFallita()) continue;
        base::Messaggio m;
        m.genere = base::GenereMessaggio::Errore;
        m.testo = fmt::format("Errore <{}> in apertura archivio.", a->ErroreIsam());
        base::servizioMessaggi().mostra(m);
        return false;
    }
    atele_.ImpostaNumeroArchivio(archivioAtele_.NumeroArchivio());
    mtele_.ImpostaNumeroArchivio(archivioMtele_.NumeroArchivio());
    teleR_.ImpostaNumeroArchivio(archivioTeleR_.NumeroArchivio());
    return true;
}

int RiepilogoDenunce::fnStampaAziende(const OpzioniRiepilogoDenunce& opzioni) {
    opzioni_ = &opzioni;
    int stampate = 0;
    for (const int32_t azienda : opzioni.ditte) {
        paginaAzienda_ = 0;
        testata_ = false;
        if (azienda <= 0) continue;
        azienda_ = azienda;
        testoAzienda_ = "Azienda: " + fnDescrizioneAzienda(azienda);
        sbAggiornaEtichettaProgresso("");
        labor::svc4::fnSettaGestioneEuro_LireW32(azienda, opzioni.anno, nullptr);
        if (!fnApriArchiviRiepilogo()) continue;
        ++stampate;
        atele_.Svuota();
        atele_.Campo("ATTR")->ImpostaValore("A");
        atele_.Campo("ATANNO")->ImpostaIntero(opzioni.anno);
        atele_.Campo("ATMESE")->ImpostaIntero(opzioni.mese);
        atele_.Campo("ATCODAZI")->ImpostaIntero(azienda);
        atele_.Campo("ATMATRINPS")->ImpostaValore(opzioni.posizioneInps);
        for (int s = atele_.Requery(); s == 0; s = atele_.MoveNext()) {
            if (atele_.Campo("ATTR")->Valore() != "A" ||
                atele_.Campo("ATANNO")->Intero() != opzioni.anno ||
                atele_.Campo("ATMESE")->Intero() != opzioni.mese ||
                atele_.Campo("ATCODAZI")->Intero() != azienda)
                continue;
            const std::string posizione = pulito(atele_.Campo("ATMATRINPS")->Valore());
            if (!vuoto(opzioni.posizioneInps) && posizione != pulito(opzioni.posizioneInps))
                continue;
            ui::FileRecordStampa* testata = motore_.FileRecord("LAVATELE.REC");
            // The company's tax code and name as the register holds them, in memory only.
            fnImpostaCodiceFiscaleAzienda(azienda, atele_);
            if (testata != nullptr) {
                testata->Svuota();
                std::string dati = atele_.Buffer();
                dati.resize(testata->Buffer().size(), '\0');
                pds::setTesto(dati.data(), pds::riepilogo_denunce::ATRAGSOC,
                              pulito(atele_.Campo("ATRAG")->Valore()));
                testata->ImpostaBuffer(dati);
            }
            if (posizione.empty()) continue;
            int lavoratori = 0;
            if (opzioni.ditte.size() == 1) {
                for (const int32_t dipendente : opzioni.dipendenti) {
                    std::string scheda;
                    if (fnLeggiSchedaDipendente(azienda, 0, dipendente, "lav", scheda, true) != 0)
                        continue;
                    // A card without a tax code would match every worker of the position.
                    const std::string codiceFiscale =
                        pulito(std::string(pds::testo(scheda, pds::dip::DACODFI)));
                    if (codiceFiscale.empty()) continue;
                    lavoratori += fnStampaLavoratori(posizione, codiceFiscale);
                }
            } else {
                lavoratori = fnStampaLavoratori(posizione, "");
            }
            if (lavoratori > 0) {
                sbStampaParteRiepilogo(1);
                if (genere_ == GenereRiepilogo::Dipendenti) sbStampaParteRiepilogo(2);
                sbNuovaPagina();
                testata_ = false;
            }
        }
    }
    testoAzienda_.clear();
    opzioni_ = nullptr;
    return stampate;
}

int RiepilogoDenunce::fnStampaLavoratori(const std::string& posizione,
                                         const std::string& codiceFiscale) {
    const OpzioniRiepilogoDenunce& o = *opzioni_;
    int stampati = 0;
    mtele_.Svuota();
    mtele_.Campo("MTTR_PER")->ImpostaValore(TIPO_DIPENDENTI);
    mtele_.Campo("MTANNO")->ImpostaIntero(o.anno);
    mtele_.Campo("MTMESE")->ImpostaIntero(o.mese);
    mtele_.Campo("MTMATRINPS")->ImpostaValore(posizione);
    mtele_.Campo("MTCFDIP")->ImpostaValore(codiceFiscale);
    const auto sportivo = editor::routineEditor().fnTipoLavoratoreSportSpettacoloW32;
    for (int s = mtele_.Requery(); s == 0; s = mtele_.MoveNext()) {
        if (mtele_.Campo("MTTR_PER")->Valore() != TIPO_DIPENDENTI ||
            mtele_.Campo("MTANNO")->Intero() != o.anno ||
            mtele_.Campo("MTMESE")->Intero() != o.mese ||
            pulito(mtele_.Campo("MTMATRINPS")->Valore()) != posizione)
            break;
        if (!codiceFiscale.empty() && pulito(mtele_.Campo("MTCFDIP")->Valore()) != codiceFiscale)
            continue;
        sbAggiornaEtichettaProgresso("Dipendente: " + pulito(mtele_.Campo("MTCOGN")->Valore()) +
                                     " " + pulito(mtele_.Campo("MTNOME")->Valore()));
        if (ui::FileRecordStampa* r = motore_.FileRecord("LAVMTELE.REC")) {
            r->Svuota();
            r->ImpostaBuffer(mtele_.Buffer());
        }
        // Sports and entertainment workers have a summary of their own.
        const int32_t exEnpals = sportivo != nullptr ? sportivo(mtele_.Buffer().data()) : 0;
        if (genere_ == GenereRiepilogo::Dipendenti) {
            if (exEnpals != 0) continue;
            if (o.unitaProduttiva != 0 && mtele_.Campo("MTDUNITOP")->Intero() != o.unitaProduttiva)
                continue;
        } else if (exEnpals <= 0) {
            continue;
        }
        if (!testata_) {
            if (ui::FileRecordStampa* t = motore_.FileRecord("LAVATELE.REC")) {
                std::string dati = t->Buffer();
                namespace rd = pds::riepilogo_denunce;
                dati.replace(static_cast<std::size_t>(rd::ATDATSTA.offset), 4, o.dataStampa, 0, 4);
                pds::setIntero(dati.data(), pds::atele::ATMESE, o.mese);
                pds::setTesto(dati.data(), rd::ATMESEDES, fnNomeMese(o.mese));
                pds::setIntero(dati.data(), pds::atele::ATANNO, o.anno);
                pds::setTesto(dati.data(), pds::atele::ATMATRINPS,
                              mtele_.Campo("MTMATRINPS")->Valore());
                t->ImpostaBuffer(dati);
            }
            sbStampaTestate();
            testata_ = true;
        }
        ++stampati;
        sbStampaDatiRetributivi();
        mtele_.Reposition();
    }
    return stampati;
}

void RiepilogoDenunce::sbStampaDatiRetributivi() {
    teleR_.Svuota();
    ui::FileRecordStampa* dettaglio = motore_.FileRecord("LAVTELER.REC");
    if (dettaglio != nullptr) dettaglio->Svuota();
    const std::string tipo = std::string("R") + mtele_.Campo("MTTR_PER")->Valore().substr(1, 1);
    const std::string posizione = mtele_.Campo("MTMATRINPS")->Valore();
    const std::string lavoratore = mtele_.Campo("MTCFDIP")->Valore();
    const long progressivo = mtele_.Campo("MTNUMELE")->Intero();
    teleR_.Campo("TRTR_PER")->ImpostaValore(tipo);
    teleR_.Campo("TRANNO")->ImpostaIntero(opzioni_->anno);
    teleR_.Campo("TRMESE")->ImpostaIntero(opzioni_->mese);
    teleR_.Campo("TRMATRINPS")->ImpostaValore(posizione);
    teleR_.Campo("TRCFDIP")->ImpostaValore(lavoratore);
    teleR_.Campo("TRNUMELE")->ImpostaIntero(progressivo);
    for (int s = teleR_.Requery(); s == 0; s = teleR_.MoveNext()) {
        if (teleR_.Campo("TRTR_PER")->Valore() != tipo ||
            teleR_.Campo("TRANNO")->Intero() != opzioni_->anno ||
            teleR_.Campo("TRMESE")->Intero() != opzioni_->mese ||
            teleR_.Campo("TRMATRINPS")->Valore() != posizione ||
            teleR_.Campo("TRCFDIP")->Valore() != lavoratore ||
            teleR_.Campo("TRNUMELE")->Intero() != progressivo)
            break;
        if (dettaglio != nullptr) dettaglio->ImpostaBuffer(teleR_.Buffer());
        if (genere_ == GenereRiepilogo::LavoratoriExEnpals) {
            // The record's line, then its month day by day.
            calendario_ = std::make_unique<toolbox::AISRecord>();
            sbStampaSezione(1);
            sbPreparaCalendarioGiornaliero();
            sbStampaSezione(2);
            calendario_.reset();
            teleR_.Reposition();
            continue;
        }
        bool senzaEventi = true;
        for (const char* campo : {"TRCODEVE1_1", "TRCODEVE2_1", "TRCODEVE3_1", "TRCODEVE4_1",
                                  "TRCODEVE5_1", "TRCODEVE6_1", "TRACCEVE1"})
            senzaEventi = senzaEventi && vuoto(teleR_.Campo(campo)->Valore());
        sbStampaSezione(senzaEventi ? 2 : 1);
        teleR_.Reposition();
    }
}

void RiepilogoDenunce::sbPreparaCalendarioGiornaliero() {
    sbDefinisciRecordCalendarioGiornaliero(*calendario_);
    sbAzzeraCalendarioGiornaliero(*calendario_,
                                  static_cast<int16_t>(teleR_.Campo("TRMESE")->Intero()),
                                  static_cast<int16_t>(teleR_.Campo("TRANNO")->Intero()));
    sbCaricaCalendarioGiornaliero(*calendario_, 'C', azienda_, teleR_);
}

std::string RiepilogoDenunce::fnValoreCampoGiornaliero(int giorno, int tipo) const {
    static constexpr const char* SUFFISSI[] = {"LAV", "TIPCOP", "EV1COD", "EV2COD", "EV3COD"};
    if (calendario_ == nullptr || tipo < 0 || tipo > 4) return {};
    const toolbox::RecordField* campo =
        calendario_->Campo(fnNomeCampoGiorno(giorno, SUFFISSI[tipo]));
    return campo != nullptr ? pulito(campo->Valore()) : std::string();
}

namespace {

// The day and kind of a day field "fnz_GGdd_" + "L", "C", "EV01", "EV02" or "EV03"; false for any
// other name.
bool campoGiornaliero(const std::string& nome, int& giorno, int& tipo) {
    static constexpr const char* FINALI[] = {"L", "C", "EV01", "EV02", "EV03"};
    if (nome.size() < 10 || nome.compare(0, 6, "fnz_GG") != 0 || nome[8] != '_') return false;
    if (nome[6] < '0' || nome[6] > '9' || nome[7] < '0' || nome[7] > '9') return false;
    giorno = (nome[6] - '0') * 10 + (nome[7] - '0');
    if (giorno < 1 || giorno > 31) return false;
    for (int k = 0; k < 5; ++k)
        if (nome.compare(9, std::string::npos, FINALI[k]) == 0) {
            tipo = k;
            return true;
        }
    return false;
}

}  // namespace

void RiepilogoDenunce::WillPrintField(const std::string&, const std::string& NomeCampo,
                                      std::string& Testo) {
    int giorno = 0, tipo = 0;
    if (NomeCampo == "PAGINA_AZIENDA")
        Testo = std::to_string(paginaAzienda_ + 1);
    else if (genere_ == GenereRiepilogo::LavoratoriExEnpals &&
             campoGiornaliero(NomeCampo, giorno, tipo))
        Testo = fnValoreCampoGiornaliero(giorno, tipo);
    else if (genere_ == GenereRiepilogo::Dipendenti && NomeCampo == "fnUnitProRIEDENST")
        Testo = opzioni_ != nullptr && opzioni_->unitaProduttiva > 0
                    ? std::to_string(opzioni_->unitaProduttiva)
                    : std::string();
}

void RiepilogoDenunce::UseSecondaryMaskField(const ui::VoceArea& objField, bool& Use) {
    Use = base::KalTestVisualizzaEuro() != 0 && !objField.mascheraSecondaria.empty();
}

}  // namespace kal::desk
