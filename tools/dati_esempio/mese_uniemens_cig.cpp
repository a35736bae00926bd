#include "tools/dati_esempio/mese_uniemens_cig.hpp"

#include <string>
#include <vector>

#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "platform/base/conteggio_messaggi.hpp"
#include "platform/core/cp1252.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/log_validazione.hpp"
#include "tools/dati_esempio/applicazione_qt.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace kal::strumenti {

namespace {

constexpr int DITTA = 7;
constexpr int ANNO = 2024;
constexpr int MESE = 3;
constexpr const char* MARINI = "MRNLCU82H15H501H";
// An ordinary employee: none of the particular worker types.
constexpr const char* TIPO_LAVORATORE = "0";
// The month's workable hours by his 40-hour week: March 2024 has 21 working days (no holiday
// falls on a weekday), 8 hours each, 168.00 hours; the field takes hundredths of an hour.
constexpr const char* ORE_LAVORABILI = "16800";
// A monthly pay, and the metalworking contract's hourly divisor, 173 hours, in hundredths.
constexpr const char* TIPO_PAGA = "M";
constexpr const char* DIVISORE_ORARIO = "17300";

// MARINI's computed declaration of the month ("DC"): its INPS position and progressive.
bool denunciaDelMese(std::string& posizione, int& progressivo) {
    namespace mt = pds::mtele;
    isam::ArchivioAperto denunce("/usr/lav/0007/mtele", 'r', 'm');
    if (!denunce) return false;
    std::vector<char> r(static_cast<std::size_t>(denunce.lunghezzaRecord()), '\0');
    for (int rc = denunce.leggiPrimo(r); rc == 0; rc = denunce.leggiSuccessivo(r))
        if (pds::inizia(r, mt::MTTR_PER, "DC") && pds::inizia(r, mt::MTCFDIP, MARINI) &&
            pds::intero(r.data(), mt::MTANNO) == ANNO &&
            pds::intero(r.data(), mt::MTMESE) == MESE) {
            posizione = std::string(pds::testo(r.data(), mt::MTMATRINPS));
            progressivo = pds::intero(r.data(), mt::MTNUMELE);
            return true;
        }
    return false;
}

// The editor's check messages printed on the output: unattended, nobody reads a box, and a save
// with anything to say does not go on.
class LogSuUscita : public ui::PresentatoreLog {
  public:
    explicit LogSuUscita(std::FILE* out) : out_(out) { ui::impostaPresentatoreLog(this); }
    ~LogSuUscita() override { ui::impostaPresentatoreLog(nullptr); }
    LogSuUscita(const LogSuUscita&) = delete;
    LogSuUscita& operator=(const LogSuUscita&) = delete;
    bool mostra(const std::vector<ui::MessaggioLog>& messaggi, bool) override {
        for (const ui::MessaggioLog& m : messaggi)
            std::fprintf(out_, "Controllo dell'editor (livello %d): %s\n", m.livello,
                         core::cp1252AUtf8(m.testo).c_str());
        return false;
    }

  private:
    std::FILE* out_;
};

}  // namespace

int compilaMeseUniemensCig(const std::string& radice, std::FILE* out) {
    apriInstallazione(radice);
    std::string posizione;
    int progressivo = 0;
    if (!denunciaDelMese(posizione, progressivo)) {
        std::fprintf(out, "Denuncia di marzo 2024 di MARINI LUCA (ditta 0007): non trovata\n");
        return 1;
    }
    ApplicazioneSenzaSchermo applicazione;
    LogSuUscita log(out);

    toolbox::AISRecord opzioni(pds::lavmente::tracciato);
    opzioni.Campo("TMPANNO")->ImpostaIntero(ANNO);
    opzioni.Campo("TMPMESE")->ImpostaIntero(MESE);
    const long messaggiPrima = base::messaggiMostrati();
    bool salvato = false;
    {
        desk::editor::frmLavMenTel editor;
        editor.Record(&opzioni);
        editor.DitteSelezionate({DITTA});
        if (editor.Carica()) {
            editor.show();
            // The worker's key, as the consultant types it: employee, position, tax code,
            // progressive of the declaration and pay-data number.
            const std::string chiave[] = {posizione, "D", MARINI, std::to_string(progressivo),
                                          "1"};
            for (int i : {1, 0, 2, 3, 4}) {
                editor.InputChiave(i)->setText(QString::fromStdString(chiave[i]));
                editor.InputChiave(i)->Conferma();
            }
            if (editor.fnControllaChiave() && editor.ImVar() == 1) {
                auto& lavoratore = editor.RecordDenuncia(desk::editor::RecordEditor::MTele);
                lavoratore.Campo("MTDTIPPAG")->ImpostaValore(TIPO_PAGA);
                lavoratore.Campo("MTDDIVORACON")->ImpostaValore(DIVISORE_ORARIO);
                auto& paga = editor.RecordDenuncia(desk::editor::RecordEditor::RTele);
                paga.Campo("TRRTIPLAV")->ImpostaValore(TIPO_LAVORATORE);
                paga.Campo("TRRORELAV")->ImpostaValore(ORE_LAVORABILI);
                salvato = editor.Execute("SaveContinue");
            }
        }
    }
    const bool senzaMessaggi = base::messaggiMostrati() == messaggiPrima;
    std::fprintf(out,
                 "Dati UniEmens-CIG di MARINI LUCA (ditta 0007), marzo 2024: tipo paga %s, "
                 "divisore orario %s, tipo lavoratore %s, ore lavorabili %s: %s\n",
                 TIPO_PAGA, DIVISORE_ORARIO, TIPO_LAVORATORE, ORE_LAVORABILI,
                 salvato && senzaMessaggi ? "salvati dall'editor" : "NON salvati");
    return salvato && senzaMessaggi ? 0 : 1;
}

}  // namespace kal::strumenti
