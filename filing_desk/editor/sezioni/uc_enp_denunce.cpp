#include "filing_desk/editor/sezioni/uc_enp_denunce.hpp"

#include "filing_desk/core/letture_paghe.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "platform/descriptors/base/comuni.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::desk::editor {

namespace {

namespace co = pds::comuni;

constexpr int INPUT_PROVINCIA = 0;
constexpr int INPUT_RETRIBUZIONE = 1;
constexpr int INPUT_GIORNI = 2;
constexpr const char* COMUNI = "/usr/base/comuni";
// The towns' key buffer of the province look-ups.
constexpr std::size_t LUNGHEZZA_CHIAVE_COMUNE = 100;

std::string chiaveProvincia(const std::string& provincia) {
    std::string chiave(LUNGHEZZA_CHIAVE_COMUNE, ' ');
    pds::setTesto(chiave.data(), co::CO_PROVINCIA, provincia);
    return chiave;
}

DefinizioneSezione definizione() {
    using Tipo = ControlloDati::Tipo;
    auto controllo = [](Tipo tipo, int indice, const char* campo, const char* etichetta,
                        int riquadro = 0) {
        ControlloDati c;
        c.tipo = tipo;
        c.indice = indice;
        c.campo = campo;
        c.etichetta = etichetta;
        c.riquadro = riquadro;
        return c;
    };
    DefinizioneSezione d;
    d.classe = "ucEnpDenunce";
    d.didascalia = "Denunce individuali";
    d.riquadri = {"Denuncia individuale", "Dati mese precedente"};
    d.testo =
        "Contiene la denuncia retributiva di ogni singolo lavoratore dello Sport e Spettacolo.";
    ControlloDati provincia =
        controllo(Tipo::Input, INPUT_PROVINCIA, "END_PRAZI", "Provincia luogo lavoro");
    provincia.lunghezza = 2;
    provincia.azioni = "F5;Lista per codice;F5;True|";
    ControlloDati provenienza = controllo(Tipo::Combo, 0, "END_MODULO", "Provenienza");
    provenienza.voci = "Modulo paghe;P|Modulo parasubordinati;S|Inserimento manuale; |";
    ControlloDati retribuzione =
        controllo(Tipo::Input, INPUT_RETRIBUZIONE, "END_RETRPREC", "Retribuzione precedente", 1);
    retribuzione.tipoInput = 7;
    retribuzione.lunghezza = 9;
    ControlloDati giorni = controllo(Tipo::Input, INPUT_GIORNI, "END_GGFASCIA", "Giorni fascia", 1);
    giorni.tipoInput = 1;
    giorni.lunghezza = 3;
    d.controlli = {controllo(Tipo::Display, 6, "MTCFDIP", "Codice fiscale"),
                   controllo(Tipo::Display, 7, "MTCOGN", "Cognome"),
                   controllo(Tipo::Display, 8, "MTNOME", "Nome"),
                   provincia,
                   provenienza,
                   controllo(Tipo::Check, 0, "END_INVIATO", "&Gi\xE0 inviato"),
                   retribuzione,
                   giorni};
    return d;
}

}  // namespace

ucEnpDenunce::ucEnpDenunce() : SectionFrame(definizione()) {
    connect(KalInput(INPUT_PROVINCIA), &ui::KalInput::KalAzione, this,
            [this](int, const QString& tasto) {
                if (tasto == QLatin1String("F5")) sbListaProvince();
            });
}

void ucEnpDenunce::Show() {
    SectionFrame::Show();
    // Where the record comes from is the computation's: never changed here.
    KalCombo(0)->setEnabled(false);
    if (IUCGest_Record() != nullptr) IUCGest_Record()->IsChanged(false);
}

bool ucEnpDenunce::fnEsisteProvincia(const std::string& provincia) {
    toolbox::AISArchivio a;
    if (!a.OpenTable(COMUNI, 1, 1, 0) || a.NumeroArchivio() < 0) return true;
    if (fnEsisteIndiceArchivio(a, 1)) {
        std::string chiave = chiaveProvincia(provincia);
        a.Chiudi();
        return fnLeggiRecordPerIndice(chiave, env::percorsoReale(COMUNI), 1);
    }
    // A table without the province's key is read town by town.
    toolbox::AISRecord r(co::tracciato);
    r.ImpostaNumeroArchivio(a.NumeroArchivio());
    for (int stato = r.Requery(); stato == 0; stato = r.MoveNext())
        if (pds::testo(r.Dati(), co::CO_PROVINCIA) == provincia) return true;
    return false;
}

void ucEnpDenunce::sbListaProvince() {
    ui::KalInput* in = KalInput(INPUT_PROVINCIA);
    toolbox::RecordField* campo =
        IUCGest_Record() != nullptr ? IUCGest_Record()->Campo(in->KalMacro()) : nullptr;
    if (campo == nullptr) return;
    std::string chiave = chiaveProvincia(campo->Valore());
    ui::VistaTabella vista;
    vista.ImpostaTitolo("Comuni");
    vista.AggiungiColonna("Codice", "Codice", co::CO_CODICE.offset, 0, co::CO_CODICE.lunghezza, 8);
    vista.AggiungiColonna("Nome", "Comune", co::CO_NOME.offset, 0, co::CO_NOME.lunghezza, 30);
    vista.AggiungiColonna("Prov", "Provincia", co::CO_PROVINCIA.offset, 0,
                          co::CO_PROVINCIA.lunghezza, 4);
    if (vista.Mostra("unitcov7", env::percorsoReale(COMUNI), chiave, "", -1) != 0) {
        in->setFocus();
        return;
    }
    campo->ImpostaValore(std::string(pds::testo(chiave.data(), co::CO_PROVINCIA)));
    in->CampoAggiornato();
}

bool ucEnpDenunce::fnControlliSezione(cValidate& cVal) {
    // Both checks run; the first fault keeps the focus.
    bool valido = true;
    if (!vuoto("END_PRAZI") && !fnEsisteProvincia(valore("END_PRAZI")))
        errore(cVal, valido, 2, "Provincia luogo lavoro: valore non valido",
               KalInput(INPUT_PROVINCIA), -1);
    if (!vuoto("END_RETRPREC") && !vuoto("END_GGFASCIA"))
        errore(cVal, valido, 2,
               "Dati mese precedente: la compilazione dei campi \"Retribuzione\" e \"Giorni "
               "fascia\" \xE8 alternativa fra di loro",
               KalInput(INPUT_RETRIBUZIONE), -1);
    return valido;
}

std::unique_ptr<SectionFrame> fnNuovaSezioneEnpDenunce() {
    return std::make_unique<ucEnpDenunce>();
}

}  // namespace kal::desk::editor
