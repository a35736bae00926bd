#include "filing_desk/editor/sezioni/uc_dati_part_estero.hpp"

#include <QGroupBox>
#include <QHeaderView>
#include <QVBoxLayout>

#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/kal_spread.hpp"

namespace kal::desk::editor {

namespace {

// The four fields of a row, by column.
const char* const COLONNE[] = {"TPESTTIP", "TPESTIMPONIB", "TPESTTIPIMP", "TPESTCONEST"};
constexpr const char* CAMPO_CODICE = "TPESTCODTMP";
// The snapshot's field of the code being posted, past the record's own bytes.
constexpr int OFFSET_CODICE = 4096;
constexpr const char* SEZIONE = " (Denunce individuali - Dati retributivi - Estero)";

std::string campo(int colonna, int riga) {
    return COLONNE[colonna - 1] + std::to_string(riga);
}

ui::CellaSpread cella(int colonna, int riga) {
    ui::CellaSpread c;
    c.KalMacro = campo(colonna, riga);
    const bool importo = colonna == 2 || colonna == 4;
    c.proprieta["KalTipo"] = importo ? "7" : "0";
    c.proprieta["KalLenL"] = importo ? "9" : colonna == 1 ? "2" : "1";
    if (!importo) c.proprieta["KalAzioni"] = "F5;Lista per codice;F5;True|";
    c.proprieta["KalHelp"] = "";
    return c;
}

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucDatiPart_Estero";
    d.didascalia = "Estero";
    d.riquadri = {"Lavoratori inviati all'estero"};
    return d;
}

}  // namespace

ucDatiPart_Estero::ucDatiPart_Estero() : SectionFrame(definizione()) {
    dichiaraProprieta("RecordMTele");
    griglia_ = new ui::KalSpread(Riquadro(0));
    griglia_->setObjectName("KalSpread");
    for (int r = 1; r <= RIGHE; ++r)
        for (int c = 1; c <= 4; ++c)
            griglia_->DefinisciCella(c, r, cella(c, r));
    griglia_->setHorizontalHeaderLabels(
        {"Tipo contribuzione", "Imponibile", "Tipo imponibile", "Contributo"});
    for (int c = 0; c < 4; ++c)
        griglia_->setColumnWidth(c, c == 0 ? 100 : c == 2 ? 85 : 80);
    Riquadro(0)->layout()->addWidget(griglia_);
    connect(griglia_, &ui::KalSpread::KalChange, this, [this](int, int riga) {
        sbCompattaRigheGriglia(riga);
        sbAbilitaCelleGriglia();
    });
    collegaAiuto();
}

ucDatiPart_Estero::~ucDatiPart_Estero() = default;

void ucDatiPart_Estero::Show() {
    // The rows as they stand when the section opens are what the reconciliation holds.
    recordQuadratura_ = IUCGest_myPds() != nullptr ? IUCGest_myPds()->RecordVuoto(6) : nullptr;
    if (recordQuadratura_ != nullptr && IUCGest_Record() != nullptr) {
        recordQuadratura_->AggiungiCampo(CAMPO_CODICE, 0, OFFSET_CODICE, 4, 4, 0);
        recordQuadratura_->ImpostaBuffer(IUCGest_Record()->Buffer());
    }
    SectionFrame::Show();
}

void ucDatiPart_Estero::IUCGest_sbAttachDetachCtls(bool bAttach) {
    SectionFrame::IUCGest_sbAttachDetachCtls(bAttach);
    if (bAttach) griglia_->Aggancia(IUCGest_Record());
}

void ucDatiPart_Estero::IUCGest_Refresh() {
    IUCGest_sbAbilitaDisabilitaCampi();
    griglia_->Aggiorna();
}

void ucDatiPart_Estero::IUCGest_TerminaUSC() {
    griglia_->Aggancia(nullptr);
    SectionFrame::IUCGest_TerminaUSC();
}

void ucDatiPart_Estero::sbAbilitaCelleGriglia() {
    toolbox::AISRecord* r = IUCGest_Record();
    if (r == nullptr) return;
    for (int n = 1; n <= RIGHE; ++n) {
        if (vuoto(campo(1, n).c_str())) {
            for (int c = 2; c <= 4; ++c)
                griglia_->AbilitaCella(c, n, false);
            if (n < RIGHE) griglia_->AbilitaCella(1, n + 1, false);
            continue;
        }
        griglia_->AbilitaCella(2, n, true);
        if (vuoto(campo(2, n).c_str())) {
            // A taxable type without a taxable amount means nothing.
            if (!vuoto(campo(3, n).c_str())) {
                imposta(r, campo(3, n).c_str(), "");
                griglia_->Aggiorna();
            }
            griglia_->AbilitaCella(3, n, false);
        } else {
            griglia_->AbilitaCella(3, n, true);
        }
        griglia_->AbilitaCella(4, n, true);
        if (n < RIGHE) griglia_->AbilitaCella(1, n + 1, true);
    }
}

void ucDatiPart_Estero::sbCompattaRigheGriglia(int riga) {
    toolbox::AISRecord* r = IUCGest_Record();
    if (r == nullptr || riga < 1 || riga > RIGHE || !vuoto(campo(1, riga).c_str())) return;
    for (int i = riga; i < RIGHE; ++i)
        for (int c = 1; c <= 4; ++c)
            r->Campo(campo(c, i))->ImpostaValore(r->Campo(campo(c, i + 1))->Valore());
    for (int c = 1; c <= 4; ++c)
        r->Campo(campo(c, RIGHE))->Svuota();
    griglia_->Aggiorna();
}

bool ucDatiPart_Estero::fnControlliSezione(cValidate& cVal) {
    bool valido = true;
    auto segnala = [&](int livello, const std::string& testo, const std::string& nome) {
        cVal.Log().Aggiungi(livello, testo);
        if (cVal.ctl() == nullptr) {
            cVal.ctl(griglia_);
            cVal.Macro(nome);
        }
        valido = false;
    };
    std::string descrizione;
    for (int n = 1; n <= RIGHE; ++n) {
        if (vuoto(campo(1, n).c_str())) continue;
        const std::string riga = "(riga " + std::to_string(n) + "): ";
        if (!fnValidazioneValoreCampo("TPESTTIP", valore(campo(1, n).c_str()), descrizione))
            segnala(2, std::string("Tipo contribuzione") + SEZIONE + riga + "valore non valido",
                    campo(1, n));
        if (vuoto(campo(3, n).c_str()))
            segnala(2, std::string("Tipo imponibile") + SEZIONE + riga + "campo obbligatorio",
                    campo(3, n));
        else if (!fnValidazioneValoreCampo("TPESTTIPIMP", valore(campo(3, n).c_str()), descrizione))
            segnala(2, std::string("Tipo imponibile") + SEZIONE + riga + "valore non valido",
                    campo(3, n));
    }
    for (int n = 1; n <= RIGHE; ++n) {
        if (vuoto(campo(1, n).c_str())) continue;
        if (vuoto(campo(2, n).c_str()))
            segnala(1, std::string("Imponibile") + SEZIONE + ": campo obbligatorio", campo(2, n));
        if (vuoto(campo(4, n).c_str()))
            segnala(1, std::string("Contributo") + SEZIONE + ": campo obbligatorio", campo(4, n));
    }
    if (valido) sbAggiornaQuadratura();
    return valido;
}

void ucDatiPart_Estero::sbAggiornaQuadratura() {
    toolbox::AISRecord* q = recordQuadratura_.get();
    OspiteSezioni* editore = ospite();
    if (q == nullptr || editore == nullptr || IUCGest_Record() == nullptr) return;
    const std::string qualifica = valore(recordProprieta("RecordMTele"), "MTDQUAL1").substr(0, 1);
    auto codice = [&qualifica](const toolbox::AISRecord* r, int n) {
        return qualifica + valore(r, campo(1, n).c_str()) + valore(r, campo(3, n).c_str());
    };
    bool postato = false;
    // The codes no row of the section holds any more go to zero first.
    for (int b = 1; b <= RIGHE && !vuoto(q, campo(1, b).c_str()); ++b) {
        const std::string vecchio = codice(q, b);
        bool presente = false;
        for (int c = 1; c <= RIGHE && !vuoto(campo(1, c).c_str()) && !presente; ++c)
            presente = codice(IUCGest_Record(), c) == vecchio;
        if (presente) continue;
        imposta(q, CAMPO_CODICE, vecchio);
        std::string macro = std::string(CAMPO_CODICE) + "|" + campo(4, b);
        editore->sbQuadratura_AggiornaArchivioTeleRil("", macro, *q, false, true, false);
        postato = true;
    }
    // The rows now, equal codes merged into the first of them, each code posted once.
    q->ImpostaBuffer(IUCGest_Record()->Buffer());
    for (int b = 1; b <= RIGHE; ++b) {
        if (vuoto(q, campo(1, b).c_str())) continue;
        const std::string questo = codice(q, b);
        for (int c = b + 1; c <= RIGHE; ++c) {
            if (vuoto(q, campo(1, c).c_str()) || codice(q, c) != questo) continue;
            toolbox::RecordField* totale = q->Campo(campo(4, b));
            totale->ImpostaDecimale(totale->Decimale() + q->Campo(campo(4, c))->Decimale());
            for (int k : {1, 3, 4})
                q->Campo(campo(k, c))->Svuota();
        }
        imposta(q, CAMPO_CODICE, questo);
        std::string macro = std::string(CAMPO_CODICE) + "|" + campo(4, b);
        editore->sbQuadratura_AggiornaArchivioTeleRil("", macro, *q, false, false, false);
        postato = true;
    }
    if (postato) {
        std::string nessuno;
        editore->sbQuadratura_AggiornaArchivioTeleRil("", nessuno, *q, false, false, true);
    }
}

}  // namespace kal::desk::editor
