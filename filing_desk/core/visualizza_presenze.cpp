#include "filing_desk/core/visualizza_presenze.hpp"

#include <QDialog>
#include <QVBoxLayout>
#include <exception>

#include "filing_desk/core/titolo_applicazione.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/labor/presenze_azienda.hpp"
#include "platform/shell/contenitore_host.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/ui/handle_finestra.hpp"
#include "platform/ui/misure_twips.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk {

namespace {

constexpr std::size_t LUNGHEZZA_PARAMETRI = 1024;
constexpr int STILE_ERRORE = 16;

// A window of its own: the job's form goes in it while the job runs, modal for the desk.
class ContenitoreJob : public shell::ContenitoreHost {
  public:
    explicit ContenitoreJob(int32_t azienda) : azienda_(azienda) {
        finestra_.setModal(true);
        new QVBoxLayout(&finestra_);
    }
    bool Comando(std::string_view nome, int32_t, int32_t* argomento) override {
        if (nome != "RichiestaAltezzaForm" || argomento == nullptr) return false;
        *argomento = ui::inTwips(finestra_.height());
        return true;
    }
    int32_t CodiceAziendaCorrente() const override { return azienda_; }
    void KeyDownForm(int16_t, int16_t) override {}
    void KeyUpForm(int16_t, int16_t) override {}
    void StdTbChange(const shell::StatoBarraStandard&) override {}
    void IncorporaForm(shell::IMainForm& form) override {
        auto* widget = dynamic_cast<QWidget*>(&form);
        if (widget == nullptr) return;
        finestra_.layout()->addWidget(widget);
        finestra_.setWindowTitle(ui::daAnsi(form.Caption()));
        finestra_.exec();
    }
    void RimuoviForm(shell::IMainForm& form) override {
        auto* widget = dynamic_cast<QWidget*>(&form);
        if (widget == nullptr) return;
        finestra_.layout()->removeWidget(widget);
        widget->setParent(nullptr);
        finestra_.accept();
    }
    uint32_t FinestraContenitore() const override {
        return ui::hWndDi(const_cast<QDialog*>(&finestra_));
    }

  private:
    int32_t azienda_;
    QDialog finestra_;
};

}  // namespace

bool fnGestionePresenzeAzienda(int32_t azienda) {
    return labor::svc5::CheckModPresenze_Azi(azienda, 1) > 0 ||
           labor::svc5::fnIsPresenzeSenzaRiportiW32(azienda) > 0;
}

std::string fnParametriPresenze(int32_t azienda, int32_t dipendente, int32_t mese, int32_t anno) {
    namespace par = pds::parametri;
    std::string buffer(LUNGHEZZA_PARAMETRI, ' ');
    char* b = buffer.data();
    pds::setIntero(b, par::PAR_AZIENDA, azienda);
    pds::setIntero(b, par::PAR_DIPENDENTE, dipendente);
    pds::setIntero(b, par::PAR_MESE, mese);
    pds::setIntero(b, par::PAR_ANNO, anno);
    pds::setIntero(b, par::PAR_LAVORO_1, 0);
    pds::setIntero(b, par::PAR_LAVORO_2, 0);
    return buffer;
}

std::unique_ptr<shell::ContenitoreHost> fnNuovoContenitoreJob(int32_t azienda) {
    return std::make_unique<ContenitoreJob>(azienda);
}

void sbApriVisualizzazionePresenze(const std::string& parametri, uint32_t finestra,
                                   std::string_view chiamante, int32_t azienda) {
    std::unique_ptr<shell::IMainGest> job;
    try {
        job = shell::CreaOggetto(PROGID_PRESENZE);
        if (job == nullptr) return;
        if (job->IsActive()) {
            base::Messaggio m;
            m.genere = base::GenereMessaggio::Errore;
            m.stile = STILE_ERRORE;
            m.testo = "Gestione gi\xE0 attiva.";
            m.titolo = TitoloApplicazione();
            base::servizioMessaggi().mostra(m);
            return;
        }
        job->setBuffer(parametri);
        auto contenitore = fnNuovoContenitoreJob(azienda);
        job->setContenitore(contenitore.get());
        const shell::ParametriShow valori{static_cast<int32_t>(finestra), int32_t{0},
                                          std::string(chiamante)};
        try {
            job->Show(1, valori);
        } catch (const std::exception&) {
            job->setContenitore(nullptr);
            throw;
        }
        job->setContenitore(nullptr);
    } catch (const std::exception&) {
        // A job that fails while starting ends the command without a message.
    }
}

}  // namespace kal::desk
