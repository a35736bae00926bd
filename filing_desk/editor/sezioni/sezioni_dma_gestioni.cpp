#include "filing_desk/editor/sezioni/sezioni_dma_gestioni.hpp"

#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QVBoxLayout>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <tuple>

#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/core/tabelle_dma.hpp"
#include "filing_desk/core/utilita_sezioni.hpp"
#include "filing_desk/core/viste_lavoratori.hpp"
#include "filing_desk/editor/c_listener.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/righe_griglia.hpp"
#include "filing_desk/editor/sezioni/sezioni_dma.hpp"
#include "filing_desk/jobs/c_vista_recupero.hpp"
#include "platform/descriptors/base/tmag.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/righe_viste_codici.hpp"
#include "platform/descriptors/lav/tabcqdma.hpp"
#include "platform/descriptors/lav/tabdma.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/definizioni_viste.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/vista_statica.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::desk::editor {

namespace {

constexpr const char* LISTA_PER_CODICE = "F5;Lista per codice;F5;True|";

// A field's value without the blanks around it.
std::string_view senzaSpazi(std::string_view testo) {
    const std::size_t inizio = testo.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return {};
    return testo.substr(inizio, testo.find_last_not_of(' ') - inizio + 1);
}

// The value a fixed code list knows a field by: a number's whole digits, a text as it stands.
std::string valoreCodice(const toolbox::AISRecord* record, const char* campo) {
    const toolbox::RecordField* f = record != nullptr ? record->Campo(campo) : nullptr;
    if (f == nullptr) return {};
    if (f->Tipo() == static_cast<int>(pds::TipoCampo::Testo))
        return std::string(senzaSpazi(f->Testo()));
    return std::to_string(f->Decimale().parteIntera());
}

bool unoDi(std::string_view valore, std::initializer_list<std::string_view> codici) {
    for (std::string_view c : codici)
        if (valore == c) return true;
    return false;
}

namespace td = pds::tabdma;
namespace cq = pds::tabcqdma;

// A numeric code of "tabdma" of the record type given, chosen from its list.
int fnSceltaCodiceTabDma(char tipo, const char* titolo, const std::string& campo,
                         std::string& codice) {
    int numero = std::atoi(codice.c_str());
    if (!fnSceltaTabellaDma(tipo, titolo, campo, numero)) return -1;
    codice = std::to_string(numero);
    return 0;
}

// The kind of service: the rows of type "S" by their alphanumeric code, of which the field keeps
// the first two characters.
int fnSceltaTipoServizio(std::string& codice) {
    std::string chiave(static_cast<std::size_t>(td::tracciato.lunghezza), ' ');
    pds::setTesto(chiave.data(), td::TBDMA_TREC, "S");
    pds::setTesto(chiave.data(), td::TBDMA_CODALFA, codice.substr(0, 2));
    ui::VistaTabella vista;
    ui::fnDefinizioneVista("lavtdmv4", vista);
    vista.ImpostaTitolo("Tabella codici tipo servizio");
    if (vista.Mostra("lavtdmv4", "", chiave, "", 1) != 0 ||
        chiave.size() < static_cast<std::size_t>(td::TBDMA_CODALFA.fine()))
        return -1;
    codice = std::string(senzaSpazi(pds::testo(chiave.data(), td::TBDMA_CODALFA).substr(0, 2)));
    return 0;
}

// A public-sector contract (its own row, with a blank qualification), or a qualification of the
// contract given, each list opened on the current code. The qualifications' lines carry their
// contract's description after the record, up to the end of the filler's column.
int fnSceltaContrattoQualifica(const std::string& contratto, std::string& codice, bool qualifica) {
    namespace rv = pds::righe_viste_codici;
    std::string chiave(static_cast<std::size_t>(qualifica ? rv::RV_DESCRIZIONE_CONTRATTO.fine()
                                                          : rv::RV_DESCRIZIONE_CONTRATTO.offset),
                       ' ');
    pds::setTesto(chiave.data(), cq::TCQDMA_TR, "A");
    pds::setTesto(chiave.data(), cq::TCQDMA_CODCO, qualifica ? contratto : codice);
    if (qualifica) pds::setTesto(chiave.data(), cq::TCQDMA_CODQU, codice);
    cFiltraVistaCassa filtro;
    filtro.IdVista = 2;
    filtro.RiportaContratto = !qualifica;
    cFillLineVista descrizioni;
    descrizioni.IdVista = 8;
    ui::VistaTabella vista;
    vista.ImpostaFiltro(&filtro);
    if (qualifica) vista.ImpostaRiempimento(&descrizioni);
    if (vista.Mostra(qualifica ? "lavtcqv3" : "lavtcqv1", "", chiave, "", 1) != 0 ||
        chiave.size() < static_cast<std::size_t>(cq::TCQDMA_CODQU.fine()))
        return -1;
    codice = std::string(
        senzaSpazi(pds::testo(chiave.data(), qualifica ? cq::TCQDMA_CODQU : cq::TCQDMA_CODCO)));
    return 0;
}

}  // namespace

SezioneSchedeDma::SezioneSchedeDma(const char* classe, const std::vector<std::string>& schede,
                                   const std::vector<InputSchedaDma>& input)
    : SezioneLavoratore(classe, false) {
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(creaSchede(schede));
    for (const InputSchedaDma& d : input) {
        ui::KalInput* in = aggiungiInput(fraTab(d.scheda), d.indice, d.campo, d.etichetta,
                                         d.listaCodici ? LISTA_PER_CODICE : "", d.aiuto);
        in->KalTipo(d.tipo);
        in->KalDec(d.decimali);
        if (d.lunghezza > 0) in->KalLenL(d.lunghezza);
        if (d.listaCodici) {
            const std::string campo = d.campo;
            listaCodici(
                d.indice, [campo](ui::VistaStatica& l) { sbCaricaVistaCodiciCampo(campo, l); },
                "F5");
        }
    }
}

void SezioneSchedeDma::Show() {
    sbSelezionaPrimaScheda();
    IUCGest_sbAbilitaDisabilitaCampi();
    if (listener() != nullptr) listener()->AferShow(NomeClasse());
    if (IUCGest_Record() != nullptr) IUCGest_Record()->IsChanged(false);
}

bool SezioneSchedeDma::fnCodiceGestioneValido(const char* campo,
                                              const std::string& gestione) const {
    const long codice = intero(campo);
    std::string descrizione;
    return codice == 0 || fnLeggiDescrizioneTabDma("tabdma", "C", static_cast<int32_t>(codice),
                                                   descrizione, gestione);
}

bool SezioneSchedeDma::fnCodiceListaValido(const char* campo) const {
    if (vuoto(campo)) return true;
    std::string descrizione;
    return fnValidazioneValoreCampo(campo, valoreCodice(IUCGest_Record(), campo), descrizione);
}

void SezioneSchedeDma::listaTabellaDma(int indice, std::function<int(std::string&)> scegli) {
    ui::KalInput* in = KalInput(indice);
    in->KalAzioni(LISTA_PER_CODICE);
    connect(in, &ui::KalInput::KalAzione, this,
            [in, scegli = std::move(scegli)](int, const QString& tasto) {
                if (tasto == "F5") scegliCodiceNellInput(in, scegli);
            });
}

void SezioneSchedeDma::listaCasse(int indice) {
    const std::string campo = KalInput(indice)->KalMacro();
    listaTabellaDma(indice, [campo](std::string& codice) {
        return fnSceltaCodiceTabDma('C', "Tabella codici casse", campo, codice);
    });
}

void SezioneSchedeDma::sbAbilita(int indice, bool abilitato, bool svuota) {
    ui::KalInput* in = KalInput(indice);
    in->setEnabled(abilitato);
    if (abilitato || !svuota || IUCGest_Record() == nullptr || vuoto(in->KalMacro().c_str()))
        return;
    imposta(IUCGest_Record(), in->KalMacro().c_str(), "");
    in->CampoAggiornato();
}

// --- Inquadramento ---

namespace {

const std::vector<InputSchedaDma> INPUT_INQUADRAMENTO = {
    {0, 12, "DM2_E0TIPOIMP", "Tipo impiego", 1, 2},
    {0, 13, "DM2_E0TIPOSERV4", "Tipo servizio", 0, 2},
    // Thousandths kept as an amount, shown as the whole number its list codes are.
    {0, 15, "DM2_PERCRET", "Percentuale retribuzione", 7, 6, "", true, 0},
    {0, 0, "DM2_DPCONTRUNI", "Contratto", 0, 4},
    {0, 1, "DM2_DPQUALUNI", "Qualifica", 0, 6},
    {0, 2, "DM2_E0PERCPT", "Percentuale", 7, 0},
    {0, 4, "DM2_E0ORASETSCU", "Ridotto", 1, 2},
    {0, 3, "DM2_ORASETCOM", "Completo", 1, 2},
    {0, 7, "DM2_D0FINESERV", "Codice regime fine servizio", 0, 3, "310", true},
    {0, 5, "DM2_E0PERASPETT", "Perc. di aspettativa (L. 300/70)", 7, 0, "311"},
};

// The "Altra amministrazione" tab, in the period's tele_rpa record: the staff in service at other
// administrations (kind of service, then each administration's tax code and progressive) and the
// staff of another administration. The tax-code inputs are KalCF(0) to KalCF(2) of the form,
// kept at 20 to 22 of the input array.
constexpr int CF_AMMINISTRAZIONE_1 = 20, CF_AMMINISTRAZIONE_2 = 21, CF_ALTRA_AMMINISTRAZIONE = 22;
struct InputAltraAmm {
    const char* riquadro;
    int indice;
    const char* campo;
    const char* etichetta;
    int lunghezza;
};
const InputAltraAmm INPUT_ALTRA_AMM[] = {
    {"Personale di altra amministrazione", 10, "DM2_DTIPSER", "Tipologia servizio", 1},
    {"Personale di altra amministrazione", CF_ALTRA_AMMINISTRAZIONE, "DM2_DCODFIS",
     "Codice fiscale", 11},
    {"Personale di altra amministrazione", 11, "DM2_DPRGAZI", "PRG Azienda", 5},
    {"Personale in servizio presso altra amministrazione", 9, "DM2_STIPSER", "Tipologia servizio",
     1},
    {"Prima amministrazione", CF_AMMINISTRAZIONE_1, "DM2_SCODFIS1", "Codice fiscale", 11},
    {"Prima amministrazione", 6, "DM2_SPRGAZI1", "PRG Azienda", 5},
    {"Seconda amministrazione", CF_AMMINISTRAZIONE_2, "DM2_SCODFIS2", "Codice fiscale", 11},
    {"Seconda amministrazione", 8, "DM2_SPRGAZI2", "PRG Azienda", 5},
};

}  // namespace

ucDmaInquadramento::ucDmaInquadramento()
    : SezioneSchedeDma("ucDmaInquadramento", {"&Inquadramento", "Altra a&mministrazione"},
                       INPUT_INQUADRAMENTO) {
    dichiaraProprieta("RecordTeleRPa");
    std::map<std::string, QGroupBox*, std::less<>> riquadri;
    for (const InputAltraAmm& d : INPUT_ALTRA_AMM) {
        QGroupBox*& g = riquadri[d.riquadro];
        if (g == nullptr) {
            // The two administrations sit inside the frame of the staff in service there.
            const bool interno = std::string_view(d.riquadro).ends_with(" amministrazione") &&
                                 (std::string_view(d.riquadro).starts_with("Prima") ||
                                  std::string_view(d.riquadro).starts_with("Seconda"));
            QWidget* padre =
                interno ? static_cast<QWidget*>(
                              riquadri["Personale in servizio presso altra amministrazione"])
                        : fraTab(1);
            g = new QGroupBox(d.riquadro, padre);
            new QFormLayout(g);
            static_cast<QFormLayout*>(padre->layout())->addRow(g);
        }
        const bool codiceFiscale = d.lunghezza == 11;
        const bool lista = d.lunghezza == 1;
        ui::KalInput* in =
            aggiungiInput(g, d.indice, d.campo, d.etichetta,
                          lista || codiceFiscale ? LISTA_PER_CODICE : "", "", codiceFiscale);
        in->KalTipo(0);
        in->KalLenL(d.lunghezza);
        if (lista) {
            const std::string campo = d.campo;
            listaCodici(
                d.indice, [campo](ui::VistaStatica& l) { sbCaricaVistaCodiciCampo(campo, l); },
                "F5");
        }
        if (codiceFiscale)
            connect(in, &ui::KalInput::KalAzione, this, [in](int, const QString& tasto) {
                if (tasto != "F5") return;
                scegliCodiceNellInput(in, [](std::string& codice) {
                    std::string chiave;
                    if (!fnSceltaRegistroUnico(codice, chiave)) return -1;
                    codice = fnCodiceFiscaleRegistro(chiave);
                    return 0;
                });
            });
        connect(in, &ui::KalInput::KalChange, this,
                [this](int) { sbAbilitaAltraAmministrazione(); });
    }
    // The part-time kind: horizontal, vertical or mixed, stored by its letter.
    aggiungiCombo(fraTab(0), 0, "DM2_E0TIPOPT", "Tipo",
                  "P - Orizzontale;P|V - Verticale;V|M - Misto;M|");
    // A new contract has none of the old one's qualifications.
    connect(KalInput(0), &ui::KalInput::KalChange, this, [this](int) {
        if (IUCGest_Record() != nullptr && !vuoto("DM2_DPQUALUNI")) {
            imposta(IUCGest_Record(), "DM2_DPQUALUNI", "");
            KalInput(1)->CampoAggiornato();
        }
        IUCGest_sbAbilitaDisabilitaCampi();
    });
    // Only the severance regimes (TFR, optant) keep the severance amounts.
    connect(KalInput(7), &ui::KalInput::KalChange, this, [this](int) {
        if (IUCGest_Record() == nullptr ||
            unoDi(valoreCodice(IUCGest_Record(), "DM2_D0FINESERV"), {"001", "002"}))
            return;
        imposta(IUCGest_Record(), "DM2_E0IMPTFREAQ", "");
        imposta(IUCGest_Record(), "DM2_E0CONTFREAQ", "");
    });
    // The useful days count only for employment kind 2.
    connect(KalInput(12), &ui::KalInput::KalChange, this, [this](int) {
        if (IUCGest_Record() != nullptr && intero("DM2_E0TIPOIMP") != 2)
            imposta(IUCGest_Record(), "DM2_GPGGUTI", "");
    });
    // The virtual pay for the pension is kept only for service kinds 35, 44 and 45.
    connect(KalInput(13), &ui::KalInput::KalChange, this, [this](int) {
        if (IUCGest_Record() != nullptr &&
            !unoDi(valoreCodice(IUCGest_Record(), "DM2_E0TIPOSERV4"), {"35", "44", "45"}))
            imposta(IUCGest_Record(), "DM2_E0RETRBASE", "");
        IUCGest_sbAbilitaDisabilitaCampi();
    });
    listaTabellaDma(12, [](std::string& codice) {
        return fnSceltaCodiceTabDma('I', "Tabella codici tipo impiego", "DM2_E0TIPOIMP", codice);
    });
    listaTabellaDma(13, fnSceltaTipoServizio);
    listaTabellaDma(
        0, [](std::string& codice) { return fnSceltaContrattoQualifica("", codice, false); });
    listaTabellaDma(1, [this](std::string& codice) {
        return fnSceltaContrattoQualifica(valoreCodice(IUCGest_Record(), "DM2_DPCONTRUNI"), codice,
                                          true);
    });
    // The school staff's weekly hours, reduced and full, in a frame of their own.
    auto* modulo = static_cast<QFormLayout*>(fraTab(0)->layout());
    int riga = 0;
    QFormLayout::ItemRole ruolo{};
    modulo->getWidgetPosition(KalInput(4), &riga, &ruolo);
    auto* orario = new QGroupBox("Orario settimanale personale scolastico", fraTab(0));
    orario->setObjectName("Frame1");
    auto* interno = new QFormLayout(orario);
    for (int indice : {4, 3}) {
        int r = 0;
        modulo->getWidgetPosition(KalInput(indice), &r, &ruolo);
        const QFormLayout::TakeRowResult preso = modulo->takeRow(r);
        QWidget* etichetta = preso.labelItem != nullptr ? preso.labelItem->widget() : nullptr;
        QWidget* campo = preso.fieldItem != nullptr ? preso.fieldItem->widget() : nullptr;
        delete preso.labelItem;
        delete preso.fieldItem;
        if (etichetta != nullptr) etichetta->setParent(orario);
        if (campo != nullptr) campo->setParent(orario);
        interno->addRow(etichetta, campo);
    }
    modulo->insertRow(riga, orario);
    collegaAiuto();
}

void ucDmaInquadramento::IUCGest_sbAttachDetachCtls(bool bAttach) {
    SezioneSchedeDma::IUCGest_sbAttachDetachCtls(bAttach);
    for (const InputAltraAmm& d : INPUT_ALTRA_AMM)
        KalInput(d.indice)->Aggancia(bAttach ? recordProprieta("RecordTeleRPa") : nullptr);
}

bool ucDmaInquadramento::AltriCampiCompilati(toolbox::AISRecord&) {
    const toolbox::AISRecord* rpa = recordProprieta("RecordTeleRPa");
    for (const InputAltraAmm& d : INPUT_ALTRA_AMM)
        if (!vuoto(rpa, d.campo)) return true;
    return false;
}

// Staff in service at other administrations, or staff of another administration: a filled
// group closes the other.
void ucDmaInquadramento::sbAbilitaAltraAmministrazione() {
    const toolbox::AISRecord* rpa = recordProprieta("RecordTeleRPa");
    if (rpa == nullptr) return;
    const auto input = [this](std::initializer_list<int> indici) {
        std::vector<ui::KalInput*> v;
        for (int i : indici)
            v.push_back(KalInput(i));
        return v;
    };
    sbAbilitaCampiAlternativi(*rpa, input({9, CF_AMMINISTRAZIONE_1, 6, CF_AMMINISTRAZIONE_2, 8}),
                              input({10, CF_ALTRA_AMMINISTRAZIONE, 11}));
}

void ucDmaInquadramento::IUCGest_sbAbilitaDisabilitaCampi() {
    sbAbilitaAltraAmministrazione();
    if (IUCGest_Record() == nullptr) return;
    sbAbilita(15, !unoDi(valoreCodice(IUCGest_Record(), "DM2_E0TIPOSERV4"), {"29", "42", "48"}),
              true);
    sbAbilita(1, !vuoto("DM2_DPCONTRUNI"), true);
}

bool ucDmaInquadramento::IUCGest_Validate(cValidate& cVal) {
    confermaCampoAttivo();
    bool valido = true;
    std::string descrizione;
    const long impiego = intero("DM2_E0TIPOIMP");
    if (impiego != 0 &&
        !fnLeggiDescrizioneTabDma("tabdma", "I", static_cast<int32_t>(impiego), descrizione, ""))
        errore(cVal, valido, 2, "Tipo impiego: valore non valido", KalInput(12), 0);
    const std::string servizio = valoreCodice(IUCGest_Record(), "DM2_E0TIPOSERV4");
    if (!servizio.empty() &&
        !fnLeggiDescrizioneTabDmaAlfa("tabdma", "S", servizio, descrizione, ""))
        errore(cVal, valido, 2, "Tipo servizio: valore non valido", KalInput(13), 0);
    if (vuoto("DM2_PERCRET") && servizio == "9")
        errore(cVal, valido, 2, "Percentuale retribuzione: campo obbligatorio", KalInput(15), 0);
    else if (!fnCodiceListaValido("DM2_PERCRET"))
        errore(cVal, valido, 2, "Percentuale retribuzione: valore non valido", KalInput(15), 0);
    if (!fnCodiceListaValido("DM2_D0FINESERV"))
        errore(cVal, valido, 2, "Codice regime fine servizio: valore non valido", KalInput(7), 0);
    const toolbox::AISRecord* rpa = recordProprieta("RecordTeleRPa");
    for (const auto& [campo, testo, indice] :
         {std::tuple{"DM2_STIPSER",
                     "Tipologia servizio (Personale in servizio presso altra amministrazione): "
                     "valore non valido",
                     9},
          std::tuple{"DM2_DTIPSER",
                     "Tipologia servizio (Personale di altra amministrazione): valore non valido",
                     10}})
        if (!vuoto(rpa, campo) &&
            !fnValidazioneValoreCampo(campo, valoreCodice(rpa, campo), descrizione))
            errore(cVal, valido, 2, testo, KalInput(indice), 1);
    const std::string contratto = valoreCodice(IUCGest_Record(), "DM2_DPCONTRUNI");
    if (!contratto.empty() && !fnLeggiDescrizioneTabCqDma(contratto, "", descrizione))
        errore(cVal, valido, 1, "Contratto: valore non valido", KalInput(0), 0);
    const std::string qualifica = valoreCodice(IUCGest_Record(), "DM2_DPQUALUNI");
    if (!qualifica.empty() && !fnLeggiDescrizioneTabCqDma(contratto, qualifica, descrizione))
        errore(cVal, valido, 1, "Qualifica: valore non valido", KalInput(1), 0);
    return valido;
}

// --- Gest. pensionistica ---

namespace {

const std::vector<InputSchedaDma> INPUT_GEST_PENS = {
    {0, 11, "DM2_E0CASSAPENS", "Codice gestione", 1, 2},
    {0, 6, "DM2_E0IMPPENS", "Imponibile", 7, 9, "312"},
    {0, 7, "DM2_E0CONTRPENS", "Contributo", 7, 9, "313"},
    {0, 12, "DM2_GPIMPECCMAS", "Imponibile eccedente il massimale", 7, 9},
    {0, 8, "DM2_E0CONTRECC", "Contributo 1% eccedente il tetto retributivo", 7, 9, "314"},
    {0, 17, "DM2_E0MAGGBASEP", "Maggiorazione base pensionabile D. Lgs. 165/97", 7, 9},
    {0, 16, "DM2_GPGGUTI", "Giorni utili", 1, 2},
    {0, 2, "DM2_E0RETRBASE", "Retribuzione virtuale ai fini pensionistici", 7, 9},
    {0, 5, "DM2_E0CONPENSOS", "Contributo pensionistico sospeso per eventi calamitosi", 7, 9,
     "315"},
    {0, 3, "DM2_E0RETRFISSA", "Stipendio tabellare", 7, 9},
    {0, 4, "DM2_E0RETRACCES", "Retribuzione individuale anzianit\xE0", 7, 9, "316"},
    {0, 9, "DM2_E0QUOTADAT",
     "Quota datore di lavoro per previdenza ed assistenza integrativa (L.166/91)", 7, 9, "317"},
    {0, 10, "DM2_E0CONSOL166", "Contributo di solidariet\xE0 L.166/91", 7, 9, "318"},
    {1, 0, "DM2_GPENCODVOL", "Codice volo", 1, 1, "", true},
    {1, 1, "DM2_GPENINDVOL", "Indennit\xE0 volo", 7, 12},
    // The other indemnity, kept in the period's tele_r2 record.
    {1, 13, "DM2_GPENINDCOD", "Codice", 0, 2, "", true},
    {1, 14, "DM2_GPENINDIMP", "Importo", 7, 12},
};

// The inputs of the period's tele_r2 record (RecordTelR2): the other indemnity of the pension
// management, the suspended contribution of the ENPDEP management.
constexpr int INPUT_ALTRA_INDENNITA_CODICE = 13;
constexpr int INPUT_ALTRA_INDENNITA_IMPORTO = 14;
constexpr int INPUT_ENPDEP_SOSPESO = 10;

// Binds the inputs to the section's tele_r2 record after the frame bound every input to the pay
// record (where these fields are not).
void sbAgganciaInputTeleR2(SezioneSchedeDma& s, toolbox::AISRecord* telR2,
                           std::initializer_list<int> indici, bool bAttach) {
    for (int i : indici)
        if (ui::KalInput* in = s.KalInput(i)) in->Aggancia(bAttach ? telR2 : nullptr);
}

// The increases' columns: the code, then its days.
const std::vector<std::string> RADICI_MAGGIORAZIONI = {"DM2_E0CODMAGG", "DM2_E0GGMAGG"};

ui::CellaSpread cellaMaggiorazione(int colonna, int riga) {
    ui::CellaSpread c;
    c.KalMacro = fnCampoRiga(RADICI_MAGGIORAZIONI[static_cast<std::size_t>(colonna - 1)], riga);
    c.proprieta["KalTipo"] = colonna == 1 ? "0" : "1";
    c.proprieta["KalLenL"] = colonna == 1 ? "2" : "3";
    if (colonna == 1) c.proprieta["KalAzioni"] = LISTA_PER_CODICE;
    return c;
}

// The recoveries' columns: the year and month of reference, the recovery code (the row's key), the
// other taxable amount and the amount.
const std::vector<std::string> RADICI_RECUPERI = {"DM2_ANNORIF", "DM2_MESERIF", "DM2_CODREC",
                                                  "DM2_ALTIMPRS", "DM2_IMPREC"};
constexpr int COLONNA_CODICE_RECUPERO = 3;

ui::CellaSpread cellaRecupero(int colonna, int riga) {
    ui::CellaSpread c;
    c.KalMacro = fnCampoRiga(RADICI_RECUPERI[static_cast<std::size_t>(colonna - 1)], riga);
    static const char* const TIPI[] = {"1", "1", "0", "7", "7"};
    static const char* const LUNGHEZZE[] = {"4", "2", "2", "9", "9"};
    c.proprieta["KalTipo"] = TIPI[colonna - 1];
    c.proprieta["KalLenL"] = LUNGHEZZE[colonna - 1];
    if (colonna == COLONNA_CODICE_RECUPERO) c.proprieta["KalAzioni"] = LISTA_PER_CODICE;
    return c;
}

}  // namespace

ucDmaGestPens::ucDmaGestPens()
    : SezioneSchedeDma("ucDmaGestPens",
                       {"&Gestione pensionistica", "&Indennit\xE0 volo/altra indennit\xE0",
                        "&Maggiorazioni/recupero sgravi"},
                       INPUT_GEST_PENS) {
    dichiaraProprieta("RecordTelR2");
    for (int i : {0, INPUT_ALTRA_INDENNITA_CODICE})
        connect(KalInput(i), &ui::KalInput::KalChange, this,
                [this](int) { IUCGest_sbAbilitaDisabilitaCampi(); });
    auto* riquadro = new QGroupBox("Maggiorazioni", fraTab(2));
    riquadro->setObjectName("fraMaggioraz");
    new QVBoxLayout(riquadro);
    static_cast<QFormLayout*>(fraTab(2)->layout())->addRow(riquadro);
    maggiorazioni_ = fnCreaGrigliaRighe(riquadro, RADICI_MAGGIORAZIONI, RIGHE_MAGGIORAZIONI,
                                        cellaMaggiorazione, {"Maggiorazioni", "N. giorni"},
                                        [this] { sbAbilitaRigheMaggiorazioni(); });
    auto* sgravi = new QGroupBox("Recupero sgravi", fraTab(2));
    new QVBoxLayout(sgravi);
    static_cast<QFormLayout*>(fraTab(2)->layout())->addRow(sgravi);
    recuperi_ = fnCreaGrigliaRighe(
        sgravi,
        [](int colonna, int riga) {
            return fnCampoRiga(RADICI_RECUPERI[static_cast<std::size_t>(colonna - 1)], riga);
        },
        static_cast<int>(RADICI_RECUPERI.size()), RIGHE_RECUPERI, cellaRecupero,
        {"Anno rif.", "Mese rif.", "Codice recupero", "Altro imponib.", "Importo"},
        [this] { sbAbilitaRigheRecuperi(); }, COLONNA_CODICE_RECUPERO);
    connect(recuperi_, &ui::KalSpread::KalAzione, this, [this](int colonna, int riga, int tasto) {
        if (tasto == 5 && colonna == COLONNA_CODICE_RECUPERO) sbListaRecuperi(riga);
    });
    connect(maggiorazioni_, &ui::KalSpread::KalAzione, this,
            [this](int colonna, int riga, int tasto) {
                if (tasto == 5 && colonna == 1) sbListaMaggiorazioni(riga);
            });
    listaCasse(11);
    collegaAiuto();
}

void ucDmaGestPens::sbListaMaggiorazioni(int riga) {
    toolbox::AISRecord* r = maggiorazioni_->RecordAgganciato();
    toolbox::RecordField* f =
        r != nullptr ? r->Campo(fnCampoRiga(RADICI_MAGGIORAZIONI[0], riga)) : nullptr;
    if (f == nullptr) return;
    namespace tm = pds::tmag;
    std::string chiave(static_cast<std::size_t>(tm::tracciato.lunghezza), ' ');
    pds::setTesto(chiave.data(), tm::TMAGCORMAG, f->Valore());
    ui::VistaTabella vista;
    if (vista.Mostra("unimagv1", "", chiave, "", 1) != 0 ||
        chiave.size() < static_cast<std::size_t>(tm::TMAGCORMAG.fine()) ||
        !f->ImpostaValore(std::string(pds::testo(chiave.data(), tm::TMAGCORMAG)))) {
        maggiorazioni_->setCurrentCell(riga - 1, 0);
        maggiorazioni_->setFocus();
        return;
    }
    maggiorazioni_->Aggiorna();
    sbAbilitaRigheMaggiorazioni();
}

void ucDmaGestPens::IUCGest_sbAttachDetachCtls(bool bAttach) {
    SezioneSchedeDma::IUCGest_sbAttachDetachCtls(bAttach);
    sbAgganciaInputTeleR2(*this, recordProprieta("RecordTelR2"),
                          {INPUT_ALTRA_INDENNITA_CODICE, INPUT_ALTRA_INDENNITA_IMPORTO}, bAttach);
    if (bAttach) {
        maggiorazioni_->Aggancia(IUCGest_Record());
        recuperi_->Aggancia(IUCGest_Record());
    }
}

void ucDmaGestPens::IUCGest_sbAbilitaDisabilitaCampi() {
    if (IUCGest_Record() == nullptr) return;
    sbAbilita(1, !vuoto("DM2_GPENCODVOL"), true);
    // The employment kind is the classification's; the days keep their value when closed.
    sbAbilita(16, intero("DM2_E0TIPOIMP") == 2, false);
    sbAbilita(2, true, false);
    // The other indemnity's amount only with its code; closed, it is emptied in tele_r2.
    if (toolbox::AISRecord* telR2 = recordProprieta("RecordTelR2")) {
        const bool codice = !vuoto(telR2, "DM2_GPENINDCOD");
        ui::KalInput* importo = KalInput(INPUT_ALTRA_INDENNITA_IMPORTO);
        importo->setEnabled(codice);
        if (!codice && !vuoto(telR2, "DM2_GPENINDIMP")) {
            imposta(telR2, "DM2_GPENINDIMP", "");
            importo->CampoAggiornato();
        }
    }
    sbAbilitaRigheMaggiorazioni();
    sbAbilitaRigheRecuperi();
}

void ucDmaGestPens::IUCGest_Refresh() {
    IUCGest_sbAbilitaDisabilitaCampi();
    maggiorazioni_->Aggiorna();
    recuperi_->Aggiorna();
    sbAbilitaRigheRecuperi();
}

void ucDmaGestPens::IUCGest_TerminaUSC() {
    maggiorazioni_->Aggancia(nullptr);
    recuperi_->Aggancia(nullptr);
    SezioneSchedeDma::IUCGest_TerminaUSC();
}

void ucDmaGestPens::sbAbilitaRigheMaggiorazioni() {
    if (maggiorazioni_->RecordAgganciato() == nullptr) return;
    for (int n = 1; n <= RIGHE_MAGGIORAZIONI; ++n) {
        const bool codice = !vuoto(fnCampoRiga(RADICI_MAGGIORAZIONI[0], n).c_str());
        maggiorazioni_->AbilitaCella(
            1, n, n == 1 || !vuoto(fnCampoRiga(RADICI_MAGGIORAZIONI[0], n - 1).c_str()));
        maggiorazioni_->AbilitaCella(2, n, codice);
    }
}

// A row's code open below a filled row, its year and month with it; its amounts only beside a code.
void ucDmaGestPens::sbAbilitaRigheRecuperi() {
    if (recuperi_->RecordAgganciato() == nullptr) return;
    const auto codice = [](int n) { return fnCampoRiga(RADICI_RECUPERI[2], n); };
    for (int n = 1; n <= RIGHE_RECUPERI; ++n) {
        const bool chiave = n == 1 || !vuoto(codice(n - 1).c_str());
        const bool pieno = !vuoto(codice(n).c_str());
        for (int c = 1; c <= static_cast<int>(RADICI_RECUPERI.size()); ++c)
            recuperi_->AbilitaCella(c, n, c <= COLONNA_CODICE_RECUPERO ? chiave : pieno);
    }
}

void ucDmaGestPens::sbListaRecuperi(int riga) {
    toolbox::AISRecord* r = recuperi_->RecordAgganciato();
    toolbox::RecordField* f =
        r != nullptr ? r->Campo(fnCampoRiga(RADICI_RECUPERI[2], riga)) : nullptr;
    if (f == nullptr) return;
    cVistaRecupero vista;
    std::string codice = f->Valore();
    std::string descrizione;
    if (vista.ShowVistaStatica(codice, descrizione) && f->ImpostaValore(codice)) {
        recuperi_->Aggiorna();
        sbAbilitaRigheRecuperi();
    }
}

bool ucDmaGestPens::IUCGest_Validate(cValidate& cVal) {
    confermaCampoAttivo();
    bool valido = true;
    if (!fnCodiceGestioneValido("DM2_E0CASSAPENS", "Pensionistica"))
        errore(cVal, valido, 2, "Codice gestione: valore non valido", KalInput(11), 0);
    if (!fnCodiceListaValido("DM2_GPENCODVOL"))
        errore(cVal, valido, 2, "Indennit\xE0 volo - Codice: valore non valido", KalInput(0), 1);
    if (const toolbox::AISRecord* telR2 = recordProprieta("RecordTelR2");
        !vuoto(telR2, "DM2_GPENINDCOD")) {
        std::string descrizione;
        if (!fnValidazioneValoreCampo("DM2_GPENINDCOD", valoreCodice(telR2, "DM2_GPENINDCOD"),
                                      descrizione))
            errore(cVal, valido, 2, "Altra indennit\xE0 - Codice: valore non valido",
                   KalInput(INPUT_ALTRA_INDENNITA_CODICE), 1);
    }
    // The increases down to the first empty row.
    for (int n = 1; n <= RIGHE_MAGGIORAZIONI; ++n) {
        const std::string campo = fnCampoRiga(RADICI_MAGGIORAZIONI[0], n);
        const std::string codice = valoreCodice(IUCGest_Record(), campo.c_str());
        if (codice.empty()) break;
        if (fnEsisteCodiceTmag(codice)) continue;
        const bool primo = cVal.ctl() == nullptr;
        errore(cVal, valido, 2, "Maggiorazioni (riga " + std::to_string(n) + "): valore non valido",
               maggiorazioni_, 2);
        if (primo) cVal.Macro(campo);
    }
    // Every recovery row.
    const auto difetto = [&](int n, const char* etichetta, const char* stato, std::size_t radice) {
        const bool primo = cVal.ctl() == nullptr;
        errore(cVal, valido, 2,
               std::string(etichetta) + " (Recupero sgravi - riga " + std::to_string(n) +
                   "): " + stato,
               recuperi_, 2);
        if (primo) cVal.Macro(fnCampoRiga(RADICI_RECUPERI[radice], n));
    };
    for (int n = 1; n <= RIGHE_RECUPERI; ++n) {
        const std::string codice =
            valoreCodice(IUCGest_Record(), fnCampoRiga(RADICI_RECUPERI[2], n).c_str());
        if (codice.empty()) {
            if (!vuoto(fnCampoRiga(RADICI_RECUPERI[0], n).c_str()) ||
                !vuoto(fnCampoRiga(RADICI_RECUPERI[1], n).c_str()))
                difetto(n, "Codice recupero", "campo obbligatorio", 2);
            continue;
        }
        std::string descrizione;
        if (!fnValidaCodiceRecupero(codice, descrizione))
            difetto(n, "Codice recupero", "valore non valido", 2);
        if (codice != "57" && vuoto(fnCampoRiga(RADICI_RECUPERI[4], n).c_str()))
            difetto(n, "Importo", "campo obbligatorio", 4);
    }
    return valido;
}

// --- Altre gestioni ---

namespace {

const std::vector<InputSchedaDma> INPUT_GEST_ALTRE = {
    {0, 11, "DM2_E0CASSACRED", "Codice gestione", 1, 2},
    {0, 2, "DM2_GCREADE", "Codice aderente credito 45/2007", 1, 1, "", true},
    {0, 8, "DM2_E0IMPCREDIT", "Imponibile credito", 7, 9},
    {0, 17, "DM2_E0CONTRCRED", "Contributo credito", 7, 9},
    {0, 7, "DM2_GCIMPECCMAS", "Imponibile eccedente il massimale", 7, 9},
    {0, 9, "DM2_GCCONTRSOS", "Contributo sospeso", 7, 9},
    {1, 0, "DM2_E0CASSAENPD", "Codice gestione", 1, 2},
    {1, 1, "DM2_ENPIMP", "Imponibile", 7, 9},
    {1, 3, "DM2_E0CONTRENPD", "Contributo", 7, 9},
    {1, 10, "DM2_ENPCONTRSOS", "Contributo sospeso", 7, 9},
    {2, 4, "DM2_E0CASSAENAM", "Codice gestione", 1, 2},
    {2, 5, "DM2_ENAIMP", "Imponibile", 7, 9},
    {2, 6, "DM2_ENACON", "Contributo", 7, 9},
};

}  // namespace

ucDmaGestAltre::ucDmaGestAltre()
    : SezioneSchedeDma("ucDmaGestAltre", {"&Gestione credito", "&ENPDEP", "E&NAM"},
                       INPUT_GEST_ALTRE) {
    dichiaraProprieta("RecordTelR2");
    for (int indice : {11, 0, 4})
        listaCasse(indice);
    collegaAiuto();
}

void ucDmaGestAltre::IUCGest_sbAttachDetachCtls(bool bAttach) {
    SezioneSchedeDma::IUCGest_sbAttachDetachCtls(bAttach);
    sbAgganciaInputTeleR2(*this, recordProprieta("RecordTelR2"), {INPUT_ENPDEP_SOSPESO}, bAttach);
}

bool ucDmaGestAltre::AltriCampiCompilati(toolbox::AISRecord&) {
    const toolbox::AISRecord* telR2 = recordProprieta("RecordTelR2");
    return telR2 != nullptr && !vuoto(telR2, "DM2_ENPCONTRSOS");
}

bool ucDmaGestPens::AltriCampiCompilati(toolbox::AISRecord&) {
    const toolbox::AISRecord* telR2 = recordProprieta("RecordTelR2");
    return telR2 != nullptr && (!vuoto(telR2, "DM2_GPENINDCOD") || !vuoto(telR2, "DM2_GPENINDIMP"));
}

bool ucDmaGestAltre::IUCGest_Validate(cValidate& cVal) {
    confermaCampoAttivo();
    bool valido = true;
    if (!fnCodiceGestioneValido("DM2_E0CASSACRED", "Credito"))
        errore(cVal, valido, 2, "Codice gestione (Gestione credito): valore non valido",
               KalInput(11), 0);
    if (!fnCodiceListaValido("DM2_GCREADE"))
        errore(cVal, valido, 2, "Codice aderenti credito: valore non valido", KalInput(2), 0);
    if (!fnCodiceGestioneValido("DM2_E0CASSAENPD", "ENPDEP"))
        errore(cVal, valido, 2, "Codice gestione (ENPDEP): valore non valido", KalInput(0), 1);
    if (!fnCodiceGestioneValido("DM2_E0CASSAENAM", "ENAM"))
        errore(cVal, valido, 2, "Codice gestione (ENAM): valore non valido", KalInput(4), 2);
    return valido;
}

void sbAggiungiSezioniGestioniDma(
    std::map<std::string, FabbricaSezione, std::less<>>& fabbriche) {
    fabbriche["KalFilingDesk.ucDmaInquadramento"] = [] {
        return std::make_unique<ucDmaInquadramento>();
    };
    fabbriche["KalFilingDesk.ucDmaGestPens"] = [] { return std::make_unique<ucDmaGestPens>(); };
    fabbriche["KalFilingDesk.ucDmaGestAltre"] = [] { return std::make_unique<ucDmaGestAltre>(); };
}

}  // namespace kal::desk::editor
