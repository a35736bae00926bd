#include "filing_desk/editor/sezioni/uc_dma_period_prec.hpp"

#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/core/tabelle_dma.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/sezioni_dma.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::desk::editor {

namespace {

constexpr int TIPO_DATA = ui::KalInput::TIPO_DATA;
constexpr const char* AZIONE_F5 = "F5;Lista per codice;F5;True|";

constexpr int INPUT_INIZIO = 0;
constexpr int INPUT_FINE = 1;
constexpr int INPUT_CAUSALE = 3;
constexpr int INPUT_ALIQUOTA = 5;
constexpr int INPUT_MOTIVO = 6;
constexpr int INPUT_CESSAZIONE = 11;
constexpr int INPUT_ORGANO = 13;
constexpr int INPUT_IDENT_ATTO = 15;

// The inputs with a code list, by their place, and the field whose list they show.
constexpr struct {
    int indice;
    const char* campo;
} LISTE[] = {{INPUT_CAUSALE, "DM2_E0CAUSAVAR"},
             {INPUT_ALIQUOTA, "DM2_E0CODALIQ"},
             {INPUT_MOTIVO, "DM2_MOTUTICOD"},
             {INPUT_ORGANO, "DM2_MOTUTIORG"},
             {INPUT_IDENT_ATTO, "DM2_IDENTATTO"}};

ControlloDati input(int indice, const char* campo, const char* etichetta, int tipo,
                    const char* aiuto = "", int riquadro = 0) {
    return ControlloDati{.tipo = ControlloDati::Tipo::Input,
                         .indice = indice,
                         .campo = campo,
                         .etichetta = etichetta,
                         .riquadro = riquadro,
                         .tipoInput = tipo,
                         .aiuto = aiuto};
}

ControlloDati lista(int indice, const char* campo, const char* etichetta, int lunghezza,
                    const char* aiuto = "", int riquadro = 0) {
    ControlloDati c = input(indice, campo, etichetta, 0, aiuto, riquadro);
    c.lunghezza = lunghezza;
    c.azioni = AZIONE_F5;
    return c;
}

DefinizioneSezione definizionePeriodoPrec() {
    DefinizioneSezione d;
    d.classe = "ucDmaPeriodPrec";
    d.didascalia = "V1 Periodo precedente";
    // The act's data stand in their own frame below the period's rows.
    d.riquadri = {"", "Motivo utilizzo"};
    d.controlli = {lista(INPUT_CAUSALE, "DM2_E0CAUSAVAR", "Causale variazione", 1, "346"),
                   lista(INPUT_MOTIVO, "DM2_MOTUTICOD", "Codice motivo utilizzo", 2),
                   lista(INPUT_IDENT_ATTO, "DM2_IDENTATTO", "IdentAtto", 1),
                   lista(INPUT_ALIQUOTA, "DM2_E0CODALIQ", "Aliquota", 1),
                   input(INPUT_INIZIO, "DM2_E0DATAINIZ", "Giorno inizio", TIPO_DATA, "305"),
                   input(INPUT_FINE, "DM2_E0DATAFINE", "Giorno fine", TIPO_DATA, "306"),
                   {.tipo = ControlloDati::Tipo::Input,
                    .indice = INPUT_CESSAZIONE,
                    .campo = "DM2_E0CESSAZ",
                    .etichetta = "Codice cessazione",
                    .tipoInput = 1,
                    .lunghezza = 2,
                    .azioni = AZIONE_F5},
                   input(2, "DM2_NUMMENS", "Numero mensilit\xE0", 7),
                   input(9, "DM2_E0RETRTEOR", "Retribuzione teorica tabellare TFR", 7, "307"),
                   input(10, "DM2_E0RETRUTILE", "Retribuzione valutabile TFR", 7, "308"),
                   input(4, "DM2_E0DAFINECAL", "Data fine beneficio calamit\xE0", TIPO_DATA, "309"),
                   input(7, "DM2_MOTUTIDAT", "Data atto", TIPO_DATA, "", 1),
                   input(8, "DM2_MOTUTIATT", "Numero atto", 0, "", 1),
                   input(12, "DM2_MOTUTIREG", "Numero registro", 0, "", 1),
                   lista(INPUT_ORGANO, "DM2_MOTUTIORG", "Codice organo", 2, "", 1),
                   input(14, "DM2_MOTUTISED", "Sede geografica organo", 0, "", 1)};
    return d;
}

}  // namespace

ucDmaPeriodPrec::ucDmaPeriodPrec() : SectionFrame(definizionePeriodoPrec()) {
    for (const auto& l : LISTE)
        connect(KalInput(l.indice), &ui::KalInput::KalAzione, this,
                [this, indice = l.indice, campo = l.campo](int, const QString& tasto) {
                    if (tasto == QLatin1String("F5")) sbListaCodici(indice, campo);
                });
    connect(KalInput(INPUT_CESSAZIONE), &ui::KalInput::KalAzione, this,
            [this](int, const QString& tasto) {
                if (tasto == QLatin1String("F5")) sbListaCessazioni();
            });
}

void ucDmaPeriodPrec::sbListaCodici(int indice, const char* campo) {
    ui::KalInput* in = KalInput(indice);
    if (in == nullptr) return;
    ui::VistaStatica vista;
    sbCaricaVistaCodiciCampo(campo, vista);
    std::string codice = ui::inAnsi(in->text()), descrizione;
    if (!vista.Mostra(codice, descrizione)) return;
    in->setText(ui::daAnsi(codice));
    in->Conferma();
}

void ucDmaPeriodPrec::sbListaCessazioni() {
    ui::KalInput* in = KalInput(INPUT_CESSAZIONE);
    toolbox::RecordField* f =
        IUCGest_Record() != nullptr ? IUCGest_Record()->Campo("DM2_E0CESSAZ") : nullptr;
    if (in == nullptr || f == nullptr) return;
    int codice = static_cast<int>(f->Intero());
    if (fnSceltaTabellaDma('D', "Tabella codici cessazione/sospensione", "", codice)) {
        f->ImpostaIntero(codice);
        in->CampoAggiornato();
        return;
    }
    in->setFocus();
}

bool ucDmaPeriodPrec::fnControlliSezione(cValidate& cVal) {
    // Every check runs, so that the log lists every fault; the first fault keeps the focus.
    bool valido = true;
    const auto difetto = [&](const char* testo, int indice) {
        errore(cVal, valido, 2, testo, KalInput(indice), -1);
    };
    std::string descrizione;
    const auto inLista = [&](const char* campo) {
        return fnValidazioneValoreCampo(campo, valore(campo), descrizione);
    };
    if (vuoto("DM2_E0CAUSAVAR"))
        difetto("Causale variazione: campo obbligatorio", INPUT_CAUSALE);
    else if (!inLista("DM2_E0CAUSAVAR"))
        difetto("Causale variazione: valore non valido", INPUT_CAUSALE);
    // The reason of use is required only for an adjustment (causal 7).
    if (vuoto("DM2_MOTUTICOD")) {
        if (valore("DM2_E0CAUSAVAR") == "7")
            difetto("Codice motivo utilizzo: campo obbligatorio", INPUT_MOTIVO);
    } else if (!inLista("DM2_MOTUTICOD")) {
        difetto("Codice motivo utilizzo: valore non valido", INPUT_MOTIVO);
    }
    if (!vuoto("DM2_IDENTATTO") && !inLista("DM2_IDENTATTO"))
        difetto("IdentAtto: valore non valido", INPUT_IDENT_ATTO);
    if (!vuoto("DM2_E0CODALIQ") && !inLista("DM2_E0CODALIQ"))
        difetto("Aliquota: valore non valido", INPUT_ALIQUOTA);
    const long inizio = intero("DM2_E0DATAINIZ");
    const long fine = intero("DM2_E0DATAFINE");
    if (inizio > 0 && fine > 0 && fine < inizio)
        difetto("Giorno fine: non pu\xF2 essere antecedente la data di \"Giorno inizio\"",
                INPUT_FINE);
    const long cessazione = intero("DM2_E0CESSAZ");
    if (cessazione != 0 &&
        !fnLeggiDescrizioneTabDma("tabdma", "D", static_cast<int32_t>(cessazione), descrizione, ""))
        difetto("Codice cessazione: valore non valido", INPUT_CESSAZIONE);
    if (!vuoto("DM2_MOTUTIORG") && !inLista("DM2_MOTUTIORG"))
        difetto("Codice organo: valore non valido", INPUT_ORGANO);
    return valido;
}

}  // namespace kal::desk::editor
