#include "filing_desk/editor/sezioni/frm_ins_mod_eve_cig.hpp"

#include <QFormLayout>

#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/core/tabelle_codici.hpp"
#include "filing_desk/core/viste_codici.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "platform/base/codici_fiscali.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::desk::editor {

namespace {

bool pieno(const toolbox::AISRecord& r, const char* campo) {
    const toolbox::RecordField* f = r.Campo(campo);
    return f != nullptr && !f->Vuoto();
}

void svuota(toolbox::AISRecord& r, const char* campo) {
    if (toolbox::RecordField* f = r.Campo(campo)) f->Svuota();
}

// The data of a direct payment.
constexpr const char* DATI_PAGAMENTO[] = {"TECIBAN", "TECCODSIN", "TECIMPASSFAM", "TECIMPANFDL79",
                                          "TECIMPTRAPEN"};
constexpr int INPUT_PAGAMENTO[] = {6, 0, 17, 2, 7};
constexpr const char* QUALIFICHE[] = {"TECQUAPRO1", "TECQUAPRO2", "TECQUAPRO3"};

}  // namespace

frmInsModEveCig::frmInsModEveCig()
    : DialogoRiga("Gestione evento CIG",
                  {{"Tipo evento", "TECTIPO", 8},
                   {"Identificativo", "TECIDENT", 1},
                   {"Qualifica professionale 1", "TECQUAPRO1", 3},
                   {"Qualifica professionale 2", "TECQUAPRO2", 4},
                   {"Qualifica professionale 3", "TECQUAPRO3", 5},
                   {"Codice sindacale", "TECCODSIN", 0},
                   {"Iban", "TECIBAN", 6},
                   {"Importo ANF base", "TECIMPASSFAM", 17},
                   {"Importo ANF magg. art.5 DL 79/2021", "TECIMPANFDL79", 2},
                   {"Importo trattenuta pensione", "TECIMPTRAPEN", 7}}) {
    setObjectName("frmInsModEveCig");
    KalInput(8)->KalAzioni("F5;Lista per codice;F5;True|");
    KalInput(8)->KalLenL(1);
    KalInput(1)->KalLenL(16);
    for (int i : {3, 4, 5})
        KalInput(i)->KalLenL(10);
    KalInput(0)->KalLenL(4);
    KalInput(0)->KalHelp("24");
    // F5 on the union code: the payroll's union codes.
    KalInput(0)->KalAzioni("F5;Lista per codice;F5;True|");
    connect(KalInput(0), &ui::KalInput::KalAzione, this, [this](int, const QString&) {
        scegliCodiceNellInput(KalInput(0), [](std::string& codice) {
            return fnScegliCodiceTabella("lavsinv1", codice);
        });
    });
    // F5 on a professional qualification: the qualifications' table, on the input's own field.
    for (int i : {3, 4, 5}) {
        KalInput(i)->KalAzioni("F5;Lista per codice;F5;True|");
        connect(KalInput(i), &ui::KalInput::KalAzione, this, [this, i](int, const QString&) {
            scegliCodiceNellInput(KalInput(i), [](std::string& codice) {
                return fnScegliCodiceTabella("lavqpro1", codice);
            });
        });
    }
    KalInput(6)->KalLenL(27);
    KalInput(6)->KalHelp("23");
    for (int i : {17, 2, 7})
        KalInput(i)->KalTipo(7), KalInput(i)->KalLenL(9);
    connect(KalInput(8), &ui::KalInput::KalAzione, this, [this](int, const QString&) {
        scegliCodiceNellInput(KalInput(8), [](std::string& codice) {
            ui::VistaStatica lista;
            sbCaricaVistaCodiciCampo("KALGRID_TIPEVECIG", lista);
            std::string descrizione;
            return lista.Mostra(codice, descrizione) ? 0 : 1;
        });
    });
    // The availability declaration and the direct payment under the identifier; the deductions
    // at the end of the form.
    struct Spunta {
        int indice;
        const char* didascalia;
        const char* campo;
        const char* aiuto;
    };
    int dopoIdentificativo = 0;
    for (const Spunta& s :
         {Spunta{0, "&Did", "TECDID", ""}, Spunta{1, "&Pagamento diretto", "TECPAGDIR", "22"},
          Spunta{2, "D&etrazione lavoro dipendente", "TECDETLAV", ""},
          Spunta{3, "Detrazione &familiari a carico", "TECDETFAM", ""}}) {
        auto* c = new ui::KalCheck(ui::daAnsi(s.didascalia), this);
        c->setObjectName("KalCheck");
        c->Index(s.indice);
        c->KalMacro(s.campo);
        if (*s.aiuto != '\0') c->setProperty("KalHelp", s.aiuto);
        if (s.indice <= 1) {
            int riga = 0;
            QFormLayout::ItemRole ruolo{};
            Modulo()->getWidgetPosition(KalInput(1), &riga, &ruolo);
            Modulo()->insertRow(riga + 1 + dopoIdentificativo++, c);
        } else {
            Modulo()->addRow(c);
        }
        AggiungiControllo(c);
        check_.push_back(c);
        connect(c, &ui::KalCheck::KalChange, this, [this] { sbAbilitaCampi(); });
    }
    for (int i : {1, 8})
        connect(KalInput(i), &ui::KalInput::KalChange, this, [this] { sbAbilitaCampi(); });
    // The controls are bound before the cascade runs.
    CollegaPrimaDiAbilitare(true);
}

ui::KalCheck* frmInsModEveCig::KalCheck(int indice) const {
    for (ui::KalCheck* c : check_)
        if (c->Index() == indice) return c;
    return nullptr;
}

void frmInsModEveCig::sbAbilitaCampi() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    const bool conTipo = pieno(*r, "TECTIPO");
    if (!conTipo) svuota(*r, "TECIDENT");
    KalInput(1)->setEnabled(conTipo);
    const bool identificato = pieno(*r, "TECIDENT");
    if (!identificato) {
        r->Campo("TECDID")->ImpostaValore("N");
        r->Campo("TECPAGDIR")->ImpostaValore("N");
    }
    KalCheck(0)->setEnabled(identificato);
    KalCheck(1)->setEnabled(identificato);
    // The qualifications belong to the worker's availability declaration.
    const bool did = r->Campo("TECDID")->Valore() == "S";
    if (!did)
        for (const char* q : QUALIFICHE)
            svuota(*r, q);
    for (int i : {3, 4, 5})
        KalInput(i)->setEnabled(did);
    const bool diretto = r->Campo("TECPAGDIR")->Valore() == "S";
    if (!diretto) {
        for (const char* campo : DATI_PAGAMENTO)
            svuota(*r, campo);
        for (const char* campo : {"TECDETLAV", "TECDETFAM"})
            r->Campo(campo)->ImpostaValore("N");
    }
    for (int i : INPUT_PAGAMENTO)
        KalInput(i)->setEnabled(diretto);
    for (int i : {2, 3})
        KalCheck(i)->setEnabled(diretto);
}

void frmInsModEveCig::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    auto segna = [&](const std::string& testo, ui::KalInput* in) {
        log.Aggiungi(2, testo);
        if (primo == nullptr) primo = in;
    };
    const toolbox::AISRecord& r = *Record();
    std::string descrizione;
    const std::string tipo = r.Campo("TECTIPO")->Valore();
    if (tipo.empty())
        segna("Tipo evento: campo obbligatorio", KalInput(8));
    else if (!fnValidazioneValoreCampo("KALGRID_TIPEVECIG", tipo, descrizione))
        segna("Tipo evento: valore non valido", KalInput(8));
    if (!pieno(r, "TECIDENT")) {
        segna("Identificativo: campo obbligatorio", KalInput(1));
    } else if (tipo == "C") {
        // An event of kind "C" is identified by the child's tax code.
        const std::string difetto = base::messaggioCodiceFiscaleErrato(
            "Identificativo (Codice fiscale bambino)", r.Campo("TECIDENT")->Valore());
        if (!difetto.empty()) segna(difetto, KalInput(1));
    }
    for (int n = 0; n < 3; ++n) {
        const std::string codice = r.Campo(QUALIFICHE[n])->Valore();
        if (!codice.empty() && !fnEsisteQualificaProfessionale(codice))
            segna("Qualifica professionale " + std::to_string(n + 1) + ": valore non valido",
                  KalInput(3 + n));
    }
    const std::string sindacale = r.Campo("TECCODSIN")->Valore();
    if (!sindacale.empty() && !fnEsisteCodiceSindacale(sindacale))
        segna("Codice sindacale: valore non valido", KalInput(0));
}

}  // namespace kal::desk::editor
