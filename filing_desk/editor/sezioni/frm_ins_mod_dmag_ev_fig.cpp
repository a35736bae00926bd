/*
 * Edits one figurative event of a pay row: ten inputs and a pay-type combo, tied by field name to
 * the dialog's record. The first day is the gate: while it is empty the remaining fields are
 * cleared and disabled, and a change to it runs that step again. On confirmation the checks read
 * the record rather than the widgets, and some of them depend on the worker's declaration and on
 * the parent pay row. The write goes to the dmag_evf archive of the current company.
 */
#include "filing_desk/editor/sezioni/frm_ins_mod_dmag_ev_fig.hpp"

#include <QFormLayout>
#include <QLabel>

#include "filing_desk/core/accesso_archivi.hpp"
#include "filing_desk/core/archivio_temporaneo.hpp"
#include "filing_desk/core/guida_contestuale.hpp"
#include "filing_desk/core/predicati_denuncia.hpp"
#include "platform/descriptors/lav/dmag_evf.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {

namespace ev = pds::dmag_evf;

namespace {

std::string nome(const pds::Campo& c) {
    return std::string(c.nome);
}

// The fields an event holds beyond its first day, emptied with it.
constexpr const pds::Campo* DOPO_IL_DAL[] = {
    &ev::EVF_DAT_AL,     &ev::EVF_EVE_GG,    &ev::EVF_EVE_HH,    &ev::EVF_IMPORTO,
    &ev::EVF_RETRPERSGG, &ev::EVF_TICKCISOA, &ev::EVF_NAUTCISOA, &ev::EVF_RETGGMPREC,
    &ev::EVF_GGLAVMPREC, &ev::EVF_CADRETR};

}  // namespace

// The order of these pairs fixes the indices used below: Input(0) is Dal, Input(1) Al, Input(9)
// the last. A pair inserted in the middle shifts the types, lengths, enabling and error targets
// that follow it.
frmInsModDmagEvFig::frmInsModDmagEvFig()
    : DialogoRiga("Evento figurativo",
                  {{"Dal", nome(ev::EVF_DAT_DAL)},
                   {"Al", nome(ev::EVF_DAT_AL)},
                   {"Giornate evento", nome(ev::EVF_EVE_GG)},
                   {"Ore evento", nome(ev::EVF_EVE_HH)},
                   {"Importo", nome(ev::EVF_IMPORTO)},
                   {"Retribuzione persa giornaliera", nome(ev::EVF_RETRPERSGG)},
                   {"Numero protocollo", nome(ev::EVF_TICKCISOA)},
                   {"Numero autorizzazione", nome(ev::EVF_NAUTCISOA)},
                   {"Retribuz. giornaliera mese prec.", nome(ev::EVF_RETGGMPREC)},
                   {"Numero giornate mese prec.", nome(ev::EVF_GGLAVMPREC)}}) {
    setObjectName("frmInsModDmagEvFig");
    for (int i : {0, 1})
        Input(i)->KalTipo(6);
    Input(2)->KalTipo(5);
    Input(2)->KalLenL(2);
    Input(3)->KalTipo(5);
    Input(3)->KalDec(2);
    Input(3)->KalLenL(5);
    for (int i : {4, 5})
        Input(i)->KalTipo(7), Input(i)->KalLenL(9);
    Input(5)->KalHelp("514");
    Input(6)->KalLenL(40);
    Input(7)->KalLenL(10);
    Input(8)->KalTipo(7);
    Input(8)->KalLenL(7);
    Input(9)->KalTipo(1);
    Input(9)->KalLenL(2);
    // The combo is not one of the numbered inputs, so loops over Input(i) miss it and it has to be
    // registered and enabled separately.
    tipoRetribuzione_ = new ui::KalCombo(this);
    tipoRetribuzione_->setObjectName("KalCombo");
    tipoRetribuzione_->KalMacro(nome(ev::EVF_CADRETR));
    tipoRetribuzione_->ElencoVoci("M - Mensilizzato;M|G - Giornaliera;G|");
    Modulo()->addRow("Tipo retribuzione", tipoRetribuzione_);
    AggiungiControllo(tipoRetribuzione_);
    infoEventi_ = new QLabel("<a href=\"#\">Info eventi figurativi</a>", this);
    infoEventi_->setObjectName("lblInfoEventi");
    Modulo()->addRow(infoEventi_);
    connect(infoEventi_, &QLabel::linkActivated, this, [this] { lblInfoEventi_Click(); });
    // Only a change of the first day opens or shuts the rest of the event.
    connect(Input(0), &ui::KalInput::KalChange, this, [this] { sbAbilitaCampi(); });
}

// Works on the record's value of the first day, and does nothing until a record is set. Clearing
// that day discards what was entered in the other fields; typing it again reopens them empty.
void frmInsModDmagEvFig::sbAbilitaCampi() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    const bool conDal = !r->Campo(nome(ev::EVF_DAT_DAL))->Vuoto();
    if (!conDal)
        for (const pds::Campo* c : DOPO_IL_DAL)
            r->Campo(nome(*c))->Svuota();
    // Starts at 1 so that the first day stays editable; otherwise an empty event could not be
    // opened again.
    for (int i = 1; i < NumeroInput(); ++i)
        Input(i)->setEnabled(conDal);
    tipoRetribuzione_->setEnabled(conDal);
}

// Needs a record to be set. It does not stop at the first failure: with both dates empty, two
// messages are logged and primo is Input(0), because guasto keeps the first input it is given.
void frmInsModDmagEvFig::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::AISRecord& r = *Record();
    auto vuoto = [&r](const pds::Campo& c) { return r.Campo(nome(c))->Vuoto(); };
    auto guasto = [&](const char* testo, ui::KalInput* in) {
        log.Aggiungi(2, testo);
        if (primo == nullptr) primo = in;
    };
    if (vuoto(ev::EVF_DAT_DAL)) guasto("Dal: campo obbligatorio", Input(0));
    // The dates are compared only when the last day is filled. Equal dates pass, so an event may
    // last a single day.
    if (vuoto(ev::EVF_DAT_AL))
        guasto("Al: campo obbligatorio", Input(1));
    else if (r.Campo(nome(ev::EVF_DAT_DAL))->Intero() > r.Campo(nome(ev::EVF_DAT_AL))->Intero())
        guasto("Al: non pu\xF2 essere minore di data Dal", Input(1));
    // Days and hours are owed only for the subsidised part time of an open-ended worker whose pay
    // the employer advanced for a benefit.
    const bool conteggi = recordDenuncia_ != nullptr && recordDatRet_ != nullptr &&
                          fnIsOperaioTempoIndeterminato(*recordDenuncia_) &&
                          fnIsAnticipazionePrestazione(*recordDatRet_) &&
                          fnIsPartTimeAgevolato(*recordDatRet_);
    // Without the declaration or the pay row, conteggi is false and neither count is demanded.
    if (conteggi && vuoto(ev::EVF_EVE_GG)) guasto("Giornate evento: campo obbligatorio", Input(2));
    if (conteggi && vuoto(ev::EVF_EVE_HH)) guasto("Ore evento: campo obbligatorio", Input(3));
    const bool cisoa = recordDatRet_ != nullptr &&
                       recordDatRet_->Campo(nome(pds::exdmag::DMAGR_TIPRETR_R))->Valore() == "C";
    // There is no input to pass for the combo, so the message is logged and primo stays as it was,
    // null if nothing failed before.
    if (cisoa && vuoto(ev::EVF_CADRETR))
        guasto("CISOA - Tipo retribuzione: campo obbligatorio", nullptr);
}

bool frmInsModDmagEvFig::fnScriviRiga() {
    return fnScriviCancellaRecordBrowse(fnPercorsoArchivioAzienda(CodiceAzienda(), "dmag_evf"),
                                        Record(), false);
}

// When the setting is empty, the click does nothing.
void frmInsModDmagEvFig::lblInfoEventi_Click() {
    const std::string file = env::KalGetEnv32(IMPOSTAZIONE_GUIDA_EVENTI);
    if (!file.empty()) sbMostraGuidaContestuale(file, ARGOMENTO_INFO_EVENTI);
}

}  // namespace kal::desk::editor
