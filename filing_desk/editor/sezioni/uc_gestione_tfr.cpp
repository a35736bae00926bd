#include "filing_desk/editor/sezioni/uc_gestione_tfr.hpp"

#include <string_view>

#include "filing_desk/core/accesso_archivi.hpp"
#include "filing_desk/core/codici_dm10.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "platform/core/decimale.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::desk::editor {

namespace {

constexpr const char* PERCORSO = " (Denunce individuali - Gestione TFR)";
// The contribution rows of the severance pay.
constexpr int RIGHE_CONTRIBUTO = 5;

enum Input {
    TIPO_SCELTA,
    DATA_SCELTA,
    ISCRIZIONE_OBBLIGATORIA,
    ISCRIZIONE_COMPLEMENTARE,
    DATA_ADESIONE,
    FORMA,
    TIPO_QUOTA,
    MISURA_PERCENTUALE
};

// A code list: the field whose input offers it, its title and its codes, each "code|description"
// with the lines of a description joined by CR LF.
struct ListaCodici {
    const char* campo;
    const char* titolo;
    std::initializer_list<const char*> voci;
};
const ListaCodici LISTE[] = {
    {"TPTFRTIPSCE",
     "Tipo scelta",
     {"T1|Scelta effettuata in modo esplicito utilizzando il mod.TFR1\r\n"
      "(lavoratori occupati al 31/12/2006)",
      "T2|Scelta effettuata in modo esplicito utilizzando il mod.TFR2\r\n"
      "ovvero secondo quanto previsto dal punto 1 della delibera\r\n"
      "COVIP del 21/3/2007\r\n"
      "(lavoratori il cui rapporto ha inizio in data successiva al\r\n"
      "31/12/2006 ovvero che rieffettuano la scelta per l'insorgere di\r\n"
      "nuove opportunit\xE0 a seguito del cambio di rapporto di lavoro)",
      "SA|Silenzio - assenso\r\n"
      "(lavoratori che non hanno manifestato la loro volont\xE0\r\n"
      "entro il termine del 30/6/2007, se occupati al\r\n"
      "31/12/2006, ed entro sei mesi dalla data di assunzione,\r\n"
      "se assunti successivamente al 31/12/2006)",
      "SP|Scelta effettuata precedentemente al 31/12/2006 con\r\n"
      "conferimento integrale del TFR\r\n"
      "(lavoratori non tenuti alla compilazione del mod.TFR1 o TFR2)",
      "VR|Variazione della scelta effettuata in precedenza\r\n"
      "nell'ambito dello stesso datore di lavoro",
      "IQ|Indica l\x92opzione del lavoratore per la liquidazione della\r\n"
      "Qu.I.R. (DPCM n. 29/2015)"}},
    {"TPTFRISCPREVOBB",
     "Iscrizione previdenza obbligatoria",
     {"A93|Anteriormente al 29/4/1993", "P93|Successivamente al 28/4/1993"}},
    {"TPTFRISCPREVCOM",
     "Iscrizione previdenza complementare",
     {"S1|Iscritto a Previdenza complementare ante 31/12/2006,\r\n"
      "con versamento di una quota di TFR",
      "S2|Iscritto a Previdenza complementare ante 31/12/2006,\r\n"
      "senza versamento di una quota di TFR",
      "NO|NON iscritto a Previdenza complementare al 31/12/2006"}},
    {"TPTFRTIPQUO",
     "Tipo quota",
     {"QTFR|Quota percentuale del TFR", "QRUT|Quota percentuale della retribuzione utile",
      "QFIS|Quota fissa"}},
};

// The code checks, in the order they are logged: field, input, the label the message names.
struct ControlloCodice {
    const char* campo;
    Input input;
    const char* etichetta;
};
constexpr ControlloCodice CONTROLLI[] = {
    {"TPTFRTIPSCE", TIPO_SCELTA, "Tipo scelta"},
    {"TPTFRISCPREVOBB", ISCRIZIONE_OBBLIGATORIA, "Iscrizione previdenza obbligatoria"},
    {"TPTFRISCPREVCOM", ISCRIZIONE_COMPLEMENTARE, "Iscrizione previdenza complementare"},
    {"TPTFRTIPQUO", TIPO_QUOTA, "Tipo quota"},
};

// The fields of contribution row n (from 1): its amount and its contribution type.
std::string campoImporto(int n) {
    return n == 1 ? std::string("TPTFRIMPPRE") : "TPTFRIMPPRE" + std::to_string(n);
}
std::string campoTipo(int n) { return "TPTFRTIPIMP" + std::to_string(n); }

ControlloDati input(Input indice, const char* campo, const char* etichetta, int riquadro,
                    int tipo, int lunghezza, bool lista) {
    ControlloDati c;
    c.indice = indice;
    c.campo = campo;
    c.etichetta = etichetta;
    c.riquadro = riquadro;
    c.tipoInput = tipo;
    c.lunghezza = lunghezza;
    if (lista) c.azioni = "F5;Lista per codice;F5;True|";
    return c;
}

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucGestioneTFR";
    d.didascalia = "Gestione TFR";
    d.riquadri = {"Destinazione TFR", "Profilo lavoratore", "Scelta previdenza complementare",
                  "Scelta destinazione"};
    d.prefissoChiave = "TP";
    d.proprieta = {"RecordMTele"};
    ControlloDati fondo;
    fondo.tipo = ControlloDati::Tipo::Check;
    fondo.campo = "TPTFR_FT";
    fondo.etichetta = "Scelta TFR fo&ndo tesoreria";
    fondo.riquadro = 3;
    d.controlli = {
        input(TIPO_SCELTA, "TPTFRTIPSCE", "Tipo scelta", 0, 0, 2, true),
        input(DATA_SCELTA, "TPSCEDESTFR", "Data scelta", 0, 6, 8, false),
        input(ISCRIZIONE_OBBLIGATORIA, "TPTFRISCPREVOBB", "Iscrizione prev. obbligatoria", 1, 0,
              3, true),
        input(ISCRIZIONE_COMPLEMENTARE, "TPTFRISCPREVCOM", "Iscrizione prev. complementare", 1,
              0, 2, true),
        input(DATA_ADESIONE, "TPTFRDATADE", "Data adesione", 2, 6, 8, false),
        input(FORMA, "TPTFRCODCOV", "Forma", 2, 1, 4, false),
        input(TIPO_QUOTA, "TPTFRTIPQUO", "Tipo quota", 2, 0, 4, true),
        input(MISURA_PERCENTUALE, "TPTFRMISPER", "Misura percentuale", 2, 5, 5, false),
        fondo,
    };
    return d;
}

}  // namespace

ucGestioneTFR::ucGestioneTFR() : SectionFrame(definizione()) {
    for (const ControlloDati& c : Definizione().controlli) {
        if (c.tipo != ControlloDati::Tipo::Input || c.tipoInput != 0) continue;
        ui::KalInput* in = KalInput(c.indice);
        in->KalUppercase(true);
        connect(in, &ui::KalInput::KalAzione, this, [in, campo = std::string(c.campo)](
                                                         int, const QString&) {
            scegliCodiceNellInput(in, [&campo](std::string& codice) {
                ui::VistaStatica lista;
                sbCaricaVistaCodiciTFR(campo, lista);
                std::string descrizione;
                return lista.Mostra(codice, descrizione) ? 0 : 1;
            });
        });
    }
    KalInput(MISURA_PERCENTUALE)->KalDec(2);
}

ucGestioneTFR::~ucGestioneTFR() = default;

void ucGestioneTFR::sbCaricaVistaCodiciTFR(const std::string& campo, ui::VistaStatica& lista) {
    for (const ListaCodici& l : LISTE) {
        if (campo != l.campo) continue;
        lista.ImpostaTitolo(l.titolo);
        int opzione = 0;
        lista.AggiungiRiga("Codice|Descrizione", 0, opzione);
        for (const char* voce : l.voci)
            lista.AggiungiRiga(voce, 1, opzione);
        lista.FinalizzaLista(2, 0);
        return;
    }
}

void ucGestioneTFR::sbSalvaStato() {
    toolbox::AISRecord* r = IUCGest_Record();
    copia_ = r != nullptr ? fnCopiaRecord(*r) : nullptr;
    recuperoSalvato_.clear();
    if (r == nullptr) return;
    if (const toolbox::RecordField* recupero = r->Campo("TPTFRRECCON"))
        recuperoSalvato_ = r->Buffer().substr(static_cast<std::size_t>(recupero->Offset()),
                                              static_cast<std::size_t>(recupero->Lunghezza()));
}

void ucGestioneTFR::Show() {
    SectionFrame::Show();
    sbSalvaStato();
}

void ucGestioneTFR::IUCGest_Refresh() {
    SectionFrame::IUCGest_Refresh();
    sbSalvaStato();
}

void ucGestioneTFR::IUCGest_TerminaUSC() {
    copia_.reset();
    SectionFrame::IUCGest_TerminaUSC();
}

std::string ucGestioneTFR::fnTesto(const std::string& etichetta,
                                   const std::string& difetto) const {
    return etichetta + PERCORSO + ": " + difetto;
}

bool ucGestioneTFR::fnControlliSezione(cValidate& cVal) {
    toolbox::AISRecord* r = IUCGest_Record();
    if (r == nullptr) return true;
    bool valido = true;
    for (const ControlloCodice& c : CONTROLLI) {
        const std::string codice = valore(r, c.campo);
        if (codice.empty()) continue;
        ui::VistaStatica lista;
        sbCaricaVistaCodiciTFR(c.campo, lista);
        if (!lista.ContieneCodice(codice))
            errore(cVal, valido, 1, fnTesto(c.etichetta, "valore non valido"), KalInput(c.input),
                   -1);
    }
    // Each contribution row with an amount needs its contribution type, one of mapping 125.
    for (int n = 1; n <= RIGHE_CONTRIBUTO; ++n) {
        if (vuoto(r, campoImporto(n).c_str())) continue;
        const std::string tipo = valore(r, campoTipo(n).c_str());
        const std::string riga = "Tipo imp." + std::string(PERCORSO) + "(riga " +
                                 std::to_string(n) + "): ";
        const char* difetto = nullptr;
        if (tipo.empty())
            difetto = "campo obbligatorio";
        else if (!fnValidaCodiceDM10(MappaturaDM10{MAPPATURA_TIPI_CONTRIBUTO_TFR, {}}, tipo))
            difetto = "valore non valido";
        if (difetto == nullptr) continue;
        if (valido && cVal.Macro().empty()) cVal.Macro(campoTipo(n));
        errore(cVal, valido, 2, riga + difetto, nullptr, -1);
    }
    // The contribution recovery stands in the company declaration too: a change here must be
    // made there as well.
    if (const toolbox::RecordField* recupero = r->Campo("TPTFRRECCON")) {
        const std::string ora =
            r->Buffer().substr(static_cast<std::size_t>(recupero->Offset()),
                               static_cast<std::size_t>(recupero->Lunghezza()));
        if (ora != recuperoSalvato_) {
            const std::string azione = recupero->Vuoto() ? "eliminando" : "inserendo/modificando";
            errore(cVal, valido, 3,
                   "Si sta " + azione +
                       " una causale presente sia nella Denuncia aziendale - Recuperi fondo "
                       "tesoreria che nella sezione Denuncia individuale - Gestione TFR - "
                       "Recupero contribuzione.\r\n"
                       "Ricordarsi di effettuare la modifica in entrambe le sezioni.",
                   nullptr, -1);
        }
    }
    if (valido) sbPostaContributi();
    return valido;
}

void ucGestioneTFR::sbPostaContributi() {
    toolbox::AISRecord* r = IUCGest_Record();
    if (copia_ == nullptr || r == nullptr || ospite() == nullptr) return;
    const auto posta = [this](int n, bool elimina) {
        std::string macro = campoTipo(n) + "|" + campoImporto(n);
        ospite()->sbQuadratura_AggiornaArchivioTeleRil("", macro, *copia_, false, elimina, false);
    };
    // A type posted last time and no longer among the rows goes to zero.
    for (int i = 1; i <= RIGHE_CONTRIBUTO; ++i) {
        const std::string tipo = valore(copia_.get(), campoTipo(i).c_str());
        if (tipo.empty()) break;
        bool presente = false;
        for (int j = 1; j <= RIGHE_CONTRIBUTO && !presente; ++j) {
            const std::string ora = valore(r, campoTipo(j).c_str());
            if (ora.empty()) break;
            presente = ora == tipo;
        }
        if (!presente) posta(i, true);
    }
    // The rows of one type post once, on the first of them, with the sum of their amounts; the
    // copy keeps the merged rows for the next comparison.
    copia_->ImpostaBuffer(r->Buffer());
    for (int i = 1; i <= RIGHE_CONTRIBUTO; ++i) {
        const std::string tipo = valore(copia_.get(), campoTipo(i).c_str());
        if (tipo.empty()) continue;
        toolbox::RecordField* importo = copia_->Campo(campoImporto(i));
        for (int j = i + 1; j <= RIGHE_CONTRIBUTO; ++j) {
            if (valore(copia_.get(), campoTipo(j).c_str()) != tipo) continue;
            toolbox::RecordField* altro = copia_->Campo(campoImporto(j));
            importo->ImpostaDecimale(importo->Decimale() + altro->Decimale());
            altro->Svuota();
            copia_->Campo(campoTipo(j))->Svuota();
        }
        posta(i, false);
    }
    ospite()->sbQuadratura_FunzioneRicalcolo();
}

}  // namespace kal::desk::editor
