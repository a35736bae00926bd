// The look-ups behind the key inputs of the editor: the positions declared in the month, the
// kinds of declaration, the month's worker records and their pay-data records, the company's
// worker registry.

#include <fmt/format.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/core/colonne_vista.hpp"
#include "filing_desk/core/viste_lavoratori.hpp"
#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/frm_lav_men_tel_interno.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::desk::editor {

namespace dp = pds::dip;

namespace {

constexpr int LUNGHEZZA_BUFFER_VISTA = 2048;
// Column types of the look-up views.
constexpr int COLONNA_TESTO = 0;
constexpr int COLONNA_INTERO = 1;

// The month's records of a worker archive (mtele or tele_r): the period fixes the list, the key
// fields and, for the worker records, the name show.
void colonneDenuncia(ui::VistaTabella& v, bool datiRetributivi) {
    if (datiRetributivi) {
        v.AggiungiColonna("Mese", "", tr::TRMESE.offset, COLONNA_INTERO, 2, 2, 1);
        v.AggiungiColonna("Anno", "", tr::TRANNO.offset, COLONNA_INTERO, 2, 4, 1);
        v.AggiungiColonna("Tipo", "Tipo", tr::TRTR_PER.offset, COLONNA_TESTO, 2, 2);
        v.AggiungiColonna("CodFis", "Codice fiscale", tr::TRCFDIP.offset, COLONNA_TESTO, 16, 16);
        v.AggiungiColonna("NumEle", "Elem.", tr::TRNUMELE.offset, COLONNA_INTERO, 2, 4);
        v.AggiungiColonna("DatRet", "Dati retr.", tr::TRDATRET.offset, COLONNA_INTERO, 2, 4);
        v.AggiungiColonna("Matricola", "", tr::TRMATRINPS.offset, COLONNA_TESTO, 10, 10);
        return;
    }
    v.AggiungiColonna("Mese", "", mt::MTMESE.offset, COLONNA_INTERO, 2, 2, 1);
    v.AggiungiColonna("Anno", "", mt::MTANNO.offset, COLONNA_INTERO, 2, 4, 1);
    v.AggiungiColonna("Tipo", "Tipo", mt::MTTR_PER.offset, COLONNA_TESTO, 2, 2);
    v.AggiungiColonna("CodFis", "Codice fiscale", mt::MTCFDIP.offset, COLONNA_TESTO, 16, 16);
    v.AggiungiColonna("NumEle", "Elem.", mt::MTNUMELE.offset, COLONNA_INTERO, 2, 4);
    v.AggiungiColonna("Cognome", "Cognome", mt::MTCOGN.offset, COLONNA_TESTO, mt::MTCOGN.lunghezza,
                      25);
    v.AggiungiColonna("Nome", "Nome", mt::MTNOME.offset, COLONNA_TESTO, mt::MTNOME.lunghezza, 20);
    v.AggiungiColonna("Matricola", "", mt::MTMATRINPS.offset, COLONNA_TESTO, 10, 10);
}

}  // namespace

void frmLavMenTel::sbAzioneChiave(int indice, const std::string& tasto) {
    if (!fraChiave_->isEnabled() || opzioni_ == nullptr) return;
    toolbox::AISRecord& m = rec(RecordEditor::MTele);
    toolbox::AISRecord& r = rec(RecordEditor::RTele);
    const std::string& bm = m.Buffer();
    const char tipo = tipoRecord();
    const std::string kind = tipo == ' ' ? std::string() : std::string(1, tipo);
    const int anno = pds::intero(opzioni_->Buffer(), pds::lavmente::TMPANNO);
    const int mese = pds::intero(opzioni_->Buffer(), pds::lavmente::TMPMESE);
    // The archives by their names under the data root, as the lists open them.
    const std::string ditta = fmt::format("/usr/lav/{:04d}", codiceAzienda_);
    ui::KalInput* input = chiave_[static_cast<std::size_t>(indice)];
    std::string buffer(LUNGHEZZA_BUFFER_VISTA, ' ');
    // The worker records of the month, narrowed to what the key already holds.
    cFiltraVista filtro;
    filtro.Tipo = kind;
    filtro.Matricola(std::string(pds::testo(bm, mt::MTMATRINPS)));
    // A tax code not typed yet narrows nothing.
    std::string cfDigitato(pds::testo(bm, mt::MTCFDIP));
    cfDigitato.erase(cfDigitato.find_last_not_of(' ') + 1);
    filtro.CodiceFiscale(cfDigitato);
    filtro.NumeroElemento = pds::intero(bm, mt::MTNUMELE);
    filtro.NumeroDatiRetributivi = 0;
    auto periodo = [&buffer, anno, mese](bool datiRetributivi) {
        pds::setIntero(buffer, datiRetributivi ? tr::TRMESE : mt::MTMESE, mese);
        pds::setIntero(buffer, datiRetributivi ? tr::TRANNO : mt::MTANNO, anno);
    };
    // A key field of the chosen record into the field of the worker or pay-data record, as it
    // stands (through the field, so that the inputs bound to it show it).
    auto scrivi = [](toolbox::AISRecord& destinazione, const pds::Campo& campo,
                     const std::string& scelto, const pds::Campo& origine) {
        toolbox::RecordField* f = destinazione.Campo(campo.nome);
        if (f == nullptr) return;
        if (origine.tipo == pds::TipoCampo::Intero)
            f->ImpostaIntero(pds::intero(scelto, origine));
        else
            f->ImpostaValore(pds::testo(scelto, origine));
    };
    // After the element and pay-data lists the focus moves on, as Tab does: past the last open
    // input that checks the key.
    auto avanti = [this, input] {
        input->setFocus();
        focusNextChild();
    };

    if (tasto == "F8") {
        if (indice != 2) return;
        ui::VistaTabella v;
        v.AggiungiColonna("TipRec", "", dp::DIP_TIPO.offset, COLONNA_TESTO, 1, 1, 1);
        v.AggiungiColonna("Anno", "", dp::DIP_ANNO.offset, COLONNA_INTERO, 2, 4, 1);
        v.AggiungiColonna("Cognome", "Cognome", dp::DIP_COGNOME.offset, COLONNA_TESTO,
                          dp::DIP_COGNOME.lunghezza, 25);
        v.AggiungiColonna("Nome", "Nome", dp::DIP_NOME.offset, COLONNA_TESTO,
                          dp::DIP_NOME.lunghezza, 25);
        v.AggiungiColonna("CodFis", "Codice fiscale", dp::DIP_CODICE_LAVORATORE.offset,
                          COLONNA_TESTO, 16, 16);
        v.ImpostaTitolo("Anagrafica dipendenti");
        pds::setTesto(buffer, dp::DIP_TIPO, "A");
        pds::setIntero(buffer, dp::DIP_NUMERO, 0);
        pds::setIntero(buffer, dp::DIP_ANNO, 0);
        pds::setTesto(buffer, dp::DIP_CODICE_LAVORATORE, pds::testo(bm, mt::MTCFDIP));
        if (v.Mostra("lavdipv6", ditta + "/dip", buffer, "", 0) != 0) {
            input->setFocus();
            return;
        }
        scrivi(m, mt::MTCFDIP, buffer, dp::DIP_CODICE_LAVORATORE);
        sbImpostaCampiChiave();
        return;
    }
    if (tasto != "F5") return;

    switch (indice) {
        case 0: {
            ui::VistaTabella v;
            const std::string kindPosizioni = tipo == 'A' ? "D" : kind;
            if (!fnImpostaColonneVistaLavoratori(v, "/usr/lav/base/atele",
                                                 TITOLO_VISTA_LAVORATORI, RIGHE_VISTA_LAVORATORI,
                                                 kindPosizioni))
                return;
            pds::setTesto(buffer, at::ATTR, "A");
            pds::setIntero(buffer, at::ATANNO, anno);
            pds::setIntero(buffer, at::ATMESE, mese);
            pds::setIntero(buffer, at::ATCODAZI, codiceAzienda_);
            pds::setTesto(buffer, at::ATMATRINPS, pds::testo(bm, mt::MTMATRINPS));
            cFiltraMatricole matricole;
            matricole.Tipo = kindPosizioni;
            cFillLineVista riga;
            riga.IdVista = 1;
            riga.CodiceAzienda = codiceAzienda_;
            riga.AnnoSchedaDip = anno;
            riga.Tipo = kindPosizioni;
            v.ImpostaFiltro(&matricole);
            v.ImpostaRiempimento(&riga);
            if (v.Mostra("", "", buffer, "", 0) != 0) {
                input->setFocus();
                return;
            }
            scrivi(m, mt::MTMATRINPS, buffer, at::ATMATRINPS);
            return;
        }
        case 1: {
            ui::VistaStatica lista;
            sbCaricaVistaCodiciCampo("MTTR_PER", lista);
            std::string codice = kind, descrizione;
            if (!lista.Mostra(codice, descrizione)) {
                input->setFocus();
                return;
            }
            input->setText(QString::fromStdString(codice));
            input->Conferma();
            return;
        }
        case 2:
        case 3: {
            ui::VistaTabella v;
            colonneDenuncia(v, false);
            v.ImpostaTitolo(TITOLO_VISTA_LAVORATORI);
            if (indice == 3 && tipo == 'M') filtro.IdVista = 7;
            periodo(false);
            const char* vista = indice == 2 ? "lavmenv2"
                                : tipo == 'D' ? "lavmenv8"
                                : tipo == 'M' ? "lavmenv7"
                                              : "lavmenv3";
            v.ImpostaFiltro(&filtro);
            if (v.Mostra(vista, ditta + "/mtele", buffer, "", 0) != 0) {
                input->setFocus();
                return;
            }
            if (indice == 3) scrivi(m, mt::MTNUMELE, buffer, mt::MTNUMELE);
            scrivi(m, mt::MTCFDIP, buffer, mt::MTCFDIP);
            scrivi(m, mt::MTTR_PER, buffer, mt::MTTR_PER);
            scrivi(m, mt::MTMATRINPS, buffer, mt::MTMATRINPS);
            if (indice == 3) avanti();
            sbImpostaCampiChiave();
            return;
        }
        case 4: {
            ui::VistaTabella v;
            colonneDenuncia(v, true);
            v.ImpostaTitolo(TITOLO_VISTA_LAVORATORI);
            filtro.IdVista = tipo == 'I' ? 6 : 2;
            filtro.CodiceAzienda = codiceAzienda_;
            filtro.Tipo = tipo == 'I' ? "I" : "R";
            periodo(true);
            const char* vista = tipo == 'D' ? "lavmenv9" : tipo == 'I' ? "lavmenv6" : "lavmenv4";
            v.ImpostaFiltro(&filtro);
            if (v.Mostra(vista, ditta + "/tele_r", buffer, "", 0) != 0) {
                input->setFocus();
                return;
            }
            scrivi(m, mt::MTMATRINPS, buffer, tr::TRMATRINPS);
            scrivi(m, mt::MTCFDIP, buffer, tr::TRCFDIP);
            scrivi(m, mt::MTNUMELE, buffer, tr::TRNUMELE);
            scrivi(r, tr::TRDATRET, buffer, tr::TRDATRET);
            avanti();
            sbImpostaCampiChiave();
            return;
        }
        default:
            return;
    }
}

void frmLavMenTel::costruisciGruppoChiave(QWidget* genitore, QLayout* layout) {
    fraCampiQualifica_ = new QFrame(genitore);
    fraCampiQualifica_->setObjectName("fraCampiQualifica");
    auto* q = new QHBoxLayout(fraCampiQualifica_);
    q->setContentsMargins(0, 0, 0, 0);
    const char* didascalie[5] = {"Q1", "Q2", "Q3", "TC", "TL"};
    const char* campi[5] = {"MTDQUAL1", "MTDQUAL2", "MTDQUAL3", "MTDTIPCON", "TRRTIPLAV"};
    for (std::size_t i = 0; i < campiQualifica_.size(); ++i) {
        q->addWidget(new QLabel(didascalie[i], fraCampiQualifica_));
        auto* d = new ui::KalDisplay(fraCampiQualifica_);
        d->setObjectName(QString("KalDisplay%1").arg(static_cast<int>(i) + 4));
        d->KalMacro(campi[i]);
        d->setMinimumWidth(24);
        q->addWidget(d);
        campiQualifica_[i] = d;
    }
    layout->addWidget(fraCampiQualifica_);
    fraTipoManodopera_ = new QFrame(genitore);
    fraTipoManodopera_->setObjectName("fraTipoManodopera");
    auto* t = new QHBoxLayout(fraTipoManodopera_);
    t->setContentsMargins(0, 0, 0, 0);
    t->addWidget(new QLabel("Tipo manodopera", fraTipoManodopera_));
    tipoManodopera_ = new ui::KalDisplay(fraTipoManodopera_);
    tipoManodopera_->setObjectName("KalDisplay0");
    tipoManodopera_->KalMacro("DMAGD_TIPMAN");
    tipoManodopera_->setMinimumWidth(24);
    t->addWidget(tipoManodopera_);
    lblTipoManodopera_ = new QLabel(fraTipoManodopera_);
    lblTipoManodopera_->setObjectName("lblNav5");
    t->addWidget(lblTipoManodopera_);
    layout->addWidget(fraTipoManodopera_);
    fraCampiQualifica_->hide();
    fraTipoManodopera_->hide();
}

// The displays follow the worker and pay-data records the editor holds now (a load of another
// kind replaces them); a field the layout does not hold leaves its display empty.
void frmLavMenTel::sbCollegaGruppoChiave(bool collega) {
    if (fraCampiQualifica_ == nullptr) return;
    for (std::size_t i = 0; i < campiQualifica_.size(); ++i) {
        toolbox::AISRecord* r =
            collega ? &rec(i == 4 ? RecordEditor::RTele : RecordEditor::MTele) : nullptr;
        campiQualifica_[i]->Aggancia(r);
        if (r == nullptr || campiQualifica_[i]->RecordAgganciato() == nullptr)
            campiQualifica_[i]->clear();
    }
    tipoManodopera_->Aggancia(collega ? &rec(RecordEditor::MTele) : nullptr);
    if (tipoManodopera_->RecordAgganciato() == nullptr) tipoManodopera_->clear();
}

void frmLavMenTel::sbMostraTipoManodopera() {
    fraTipoManodopera_->setVisible(tipoRecord() == 'M');
}

void frmLavMenTel::sbMostraCampiQualifica() {
    // Both groups share one place beside the key.
    fraCampiQualifica_->setVisible(tipoRecord() == 'D');
}

void frmLavMenTel::sbAggiornaTipoManodopera() {
    lblTipoManodopera_->clear();
    if (tipoRecord() != 'M') return;
    std::string descrizione;
    const std::string codice(pds::testo(rec(RecordEditor::MTele).Buffer(), mt::DMAGD_TIPMAN));
    if (fnValidazioneValoreCampo("DMAGD_TIPMAN", codice, descrizione))
        lblTipoManodopera_->setText(ui::daAnsi(descrizione));
}

std::string frmLavMenTel::TestoCampoQualifica(int i) const {
    return ui::inAnsi(campiQualifica_[static_cast<std::size_t>(i)]->text());
}

std::string frmLavMenTel::DescrizioneTipoManodopera() const {
    return ui::inAnsi(lblTipoManodopera_->text());
}

}  // namespace kal::desk::editor
