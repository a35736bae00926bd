// The editor over a company's month: the balancing of the position, the deletion of a worker's
// declaration, the steps through the month's records and the navigation bars that drive them.

#include <fmt/format.h>

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstring>

#include "filing_desk/core/cartelle_applicazione.hpp"
#include "filing_desk/core/conferma_controllo.hpp"
#include "filing_desk/core/nome_mese.hpp"
#include "filing_desk/editor/controllo_sezione.hpp"
#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/frm_lav_men_tel_interno.hpp"
#include "filing_desk/editor/frm_quadratura_azi.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/isam/isam.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace {

constexpr int DECIMALE = 7;
// The key of a pay-data record: type, month, year, position, worker, element, pay-data number
// and record progressive.
constexpr std::size_t CHIAVE_TELE_R =
    static_cast<std::size_t>(pds::tele_r::TRPROREC.offset + pds::tele_r::TRPROREC.lunghezza);
// The key of a worker record: type, month, year, position, worker and element.
constexpr std::size_t CHIAVE_MTELE =
    static_cast<std::size_t>(pds::mtele::MTNUMELE.offset + pds::mtele::MTNUMELE.lunghezza);

enum class Direzione { Primo, Precedente, Successivo, Ultimo, Nessuna };

Direzione direzioneDa(std::string_view azione) {
    const std::string a = maiuscolo(azione);
    if (a == "FIRST") return Direzione::Primo;
    if (a == "PREVIOUS") return Direzione::Precedente;
    if (a == "NEXT") return Direzione::Successivo;
    if (a == "LAST") return Direzione::Ultimo;
    return Direzione::Nessuna;
}

// One move of an archive handle under key `chiave`, relative to the record image `record` holds
// (not to the handle's cursor): the first or last record, or the one after or before the image's
// key. The handle goes back to its primary key, which every other read of the editor uses.
// The key of either order lies in the image's first `lunghezzaChiave` bytes: a record read with
// the same bytes there is the image's own, whatever the user changed in the rest.
// Answers the record manager's status, the image holding the record reached when it is 0.
int muovi(int fd, int chiave, std::size_t lunghezzaChiave, std::string& record, Direzione d) {
    if (fd < 0 || isam::isamkey(fd, chiave) < 0) {
        if (fd >= 0) isam::isamkey(fd, 0);
        return -1;
    }
    const int lunghezza = isam::GetRecSize(fd);
    std::string appoggio = record;
    appoggio.resize(static_cast<std::size_t>(std::max(lunghezza, 0)), '\0');
    int rc = -1;
    switch (d) {
        case Direzione::Primo:
            rc = isam::isamrf(fd, appoggio.data(), 0);
            break;
        case Direzione::Ultimo:
            rc = isam::isamrl(fd, appoggio.data(), 0);
            break;
        case Direzione::Successivo:
        case Direzione::Precedente: {
            const std::string partenza = appoggio;
            rc = isam::isamrg(fd, appoggio.data(), 0);
            if (d == Direzione::Successivo) {
                // Past the record itself, when it is there.
                if (rc == 0 &&
                    appoggio.compare(0, lunghezzaChiave, partenza, 0, lunghezzaChiave) == 0)
                    rc = isam::isamrn(fd, appoggio.data(), 0);
            } else {
                // The first key not below the image, then one back; past the end the last.
                rc = rc == 0 ? isam::isamrp(fd, appoggio.data(), 0)
                             : isam::isamrl(fd, appoggio.data(), 0);
            }
            break;
        }
        case Direzione::Nessuna:
            break;
    }
    isam::isamkey(fd, 0);
    if (rc != 0) return rc < 0 ? -1 : rc;
    record.assign(appoggio, 0, std::min(appoggio.size(), record.size()));
    return 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Window parts

void frmLavMenTel::costruisciNavigazione(QWidget* genitore, QLayout* layout) {
    fraNav_ = new QFrame(genitore);
    fraNav_->setObjectName("fraNav");
    auto* riga = new QHBoxLayout(fraNav_);
    riga->setContentsMargins(2, 0, 2, 0);
    auto barra = [this](int indice) {
        auto* b = new QWidget(fraNav_);
        b->setObjectName(QString("ToolbarNav%1").arg(indice));
        auto* l = new QHBoxLayout(b);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        struct Pulsante {
            const char* chiave;
            QStyle::StandardPixmap icona;
            const char* suggerimento;
        };
        static const Pulsante pulsanti[] = {
            {"FIRST", QStyle::SP_MediaSkipBackward, "Primo"},
            {"PREVIOUS", QStyle::SP_MediaSeekBackward, "Indietro"},
            {"NEXT", QStyle::SP_MediaSeekForward, "Avanti"},
            {"LAST", QStyle::SP_MediaSkipForward, "Ultimo"}};
        for (const Pulsante& p : pulsanti) {
            auto* t = new QToolButton(b);
            t->setObjectName(p.chiave);
            t->setAutoRaise(true);
            t->setIcon(style()->standardIcon(p.icona));
            t->setToolTip(ui::daAnsi(p.suggerimento));
            const std::string chiave = p.chiave;
            QObject::connect(t, &QToolButton::clicked, this,
                             [this, indice, chiave] { ClickNavigazione(indice, chiave); });
            l->addWidget(t);
        }
        barreNav_[static_cast<std::size_t>(indice)] = b;
        return b;
    };
    auto etichetta = [this](const char* didascalia, int indice, int larghezza) {
        auto* d = new QLabel(ui::daAnsi(didascalia), fraNav_);
        auto* v = new QLabel(fraNav_);
        v->setObjectName(QString("lblNav%1").arg(indice));
        v->setFrameShape(QFrame::StyledPanel);
        v->setMinimumWidth(larghezza);
        lblNav_[static_cast<std::size_t>(indice)] = v;
        return std::pair{d, v};
    };
    riga->addWidget(barra(0));
    auto [dNome, vNome] = etichetta("Cognome e nome", 0, 260);
    riga->addWidget(dNome);
    riga->addWidget(vNome, 1);
    auto [dPeriodo, vPeriodo] = etichetta("Periodo", 1, 120);
    riga->addWidget(dPeriodo);
    riga->addWidget(vPeriodo);
    auto [dElemento, vElemento] = etichetta("Elemento", 2, 40);
    riga->addWidget(dElemento);
    riga->addWidget(vElemento);
    auto [dDati, vDati] = etichetta("", 3, 40);
    delete dDati;
    riga->addWidget(vDati);
    riga->addWidget(barra(1));
    layout->addWidget(fraNav_);
    sbAbilitaToolbarNav(false);
}

void frmLavMenTel::costruisciQuadratura(QWidget* genitore, QLayout* layout) {
    fraQuadratura_ = new QFrame(genitore);
    fraQuadratura_->setObjectName("fraQuadratura");
    fraQuadratura_->setFrameShape(QFrame::StyledPanel);
    auto* griglia = new QGridLayout(fraQuadratura_);
    const char* didascalie[3] = {"Totale a debito", "Totale a credito", "Differenza"};
    for (int i = 0; i < 3; ++i) {
        griglia->addWidget(new QLabel(ui::daAnsi(didascalie[i]), fraQuadratura_), i, 0);
        auto* d = new QLabel(fraQuadratura_);
        d->setObjectName(QString("lblQuadratura%1").arg(i));
        d->setFrameShape(QFrame::StyledPanel);
        d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        d->setMinimumWidth(110);
        griglia->addWidget(d, i, 1);
        totaliQuadratura_[static_cast<std::size_t>(i)] = d;
    }
    lblDifferenza_ = totaliQuadratura_[2];
    cmdQuadraturaAzi_ = new QPushButton("Quadratura aziendale", fraQuadratura_);
    cmdQuadraturaAzi_->setObjectName("cmdQuadraturaAzi");
    cmdQuadraturaAzi_->setEnabled(false);
    QObject::connect(cmdQuadraturaAzi_, &QPushButton::clicked, this,
                     [this] { cmdQuadraturaAzi_Click(); });
    griglia->addWidget(cmdQuadraturaAzi_, 3, 0, 1, 2);
    if (layout != nullptr) layout->addWidget(fraQuadratura_);
    fraQuadratura_->hide();
}

void frmLavMenTel::cmdQuadraturaAzi_Click() {
    sbApriQuadraturaAziendale(codiceAzienda_, contesto_, &guida_, pds_.get(),
                              &rec(RecordEditor::ATele), opzioni_, this);
}

// The computed totals of the company-month record, in euro and cents, and the difference, which
// the record does not keep, worked out from the declared totals; refreshed whenever the record
// may have changed (load, step, recomputation, save).
void frmLavMenTel::sbAggiornaQuadratura() {
    if (fraQuadratura_ == nullptr || record_[indice(RecordEditor::ATele)] == nullptr) return;
    const std::string& a = rec(RecordEditor::ATele).Buffer();
    totaliQuadratura_[0]->setText(
        QString::fromStdString(base::importoVisualizzato(pds::dec(a, at::ATDAQUADEB_ORI), 2)));
    totaliQuadratura_[1]->setText(
        QString::fromStdString(base::importoVisualizzato(pds::dec(a, at::ATDAQUACRE_ORI), 2)));
    lblDifferenza_->setText(ui::daAnsi(DifferenzaQuadratura()));
    sbDisponiPannelloLaterale();
}

std::string frmLavMenTel::TotaleQuadratura(int i) const {
    return totaliQuadratura_[static_cast<std::size_t>(i)]->text().toStdString();
}

std::string frmLavMenTel::DifferenzaQuadratura() const {
    // The difference as stored in the position's month, computed at each load and recomputation,
    // as the consultant reads it.
    return base::importoVisualizzato(pds::dec(rec(RecordEditor::ATele).Buffer(), at::ATDIFDEBCRE),
                                     2);
}

// ---------------------------------------------------------------------------------------------
// Balancing

void frmLavMenTel::sbQuadratura_FunzioneRicalcolo() {
    toolbox::AISRecord& m = rec(RecordEditor::MTele);
    if (pds::testo(m.Buffer(), mt::MTDIPAGRCGDFIG) == "S") return;
    const auto ricalcola = routineEditor().sbQuadratura_RicalcoloW32;
    if (ricalcola == nullptr || !archiviAperti_) return;
    toolbox::AISRecord& a = rec(RecordEditor::ATele);
    const std::size_t ia = indice(RecordEditor::ATele);
    const bool marcato = a.Buffer() != istantanee_[ia];
    // The engine writes the totals into a full image of the record.
    std::string atele = a.Buffer();
    const std::string posizione(pds::testo(atele, at::ATMATRINPS));
    const std::string lavoratore(pds::testo(m.Buffer(), mt::MTCFDIP));
    const std::string teleR = rec(RecordEditor::RTele).Buffer();
    const std::string teleP = rec(RecordEditor::PTele).Buffer();
    ricalcola(codiceAzienda_, pds::intero(atele, at::ATANNO), pds::intero(atele, at::ATMESE),
              posizione.c_str(), lavoratore.c_str(), -1, atele.data(),
              arc(ArchivioEditor::MTele).NumeroArchivio(),
              arc(ArchivioEditor::TeleR).NumeroArchivio(), teleR.data(),
              arc(ArchivioEditor::TeleP).NumeroArchivio(), teleP.data());
    a.ImpostaBuffer(atele);
    // The recomputation alone does not make the worker modified.
    if (!marcato) istantanee_[ia] = a.Buffer();
    sbAggiornaDifferenzaDebitoCredito();
    sbAggiornaQuadratura();
}

void frmLavMenTel::sbQuadratura_AggiornaArchivioTeleRil(
    const std::string& pbCodDMFittizio, const std::string& sMacroCampiCauImp,
    toolbox::AISRecord& oRec, bool bnDaDenunciaAziendale, bool bnElimina, bool bnRicalcoloTotali,
    int32_t lNumEleSezAzi) {
    const std::string& m = rec(RecordEditor::MTele).Buffer();
    if (pds::testo(m, mt::MTDIPAGRCGDFIG) == "S") return;
    if (!sMacroCampiCauImp.empty()) {
        std::vector<std::string> parti;
        std::size_t inizio = 0;
        for (;;) {
            const std::size_t barra = sMacroCampiCauImp.find('|', inizio);
            parti.push_back(sMacroCampiCauImp.substr(inizio, barra - inizio));
            if (barra == std::string::npos) break;
            inizio = barra + 1;
        }
        const std::string campoCodice = parti[0];
        const std::string campoImporto = parti.size() > 1 ? parti[1] : std::string();
        const std::string campoFlag =
            campoCodice == "TDACONASSCOD" && parti.size() > 2 ? parti[2] : std::string();
        auto grezzo = [&oRec](const std::string& nome) -> std::string {
            const toolbox::RecordField* f = nome.empty() ? nullptr : oRec.Campo(nome);
            return f != nullptr ? std::string(f->Testo()) : std::string();
        };
        std::string codice;
        if (pbCodDMFittizio == "11  ")
            codice = pbCodDMFittizio + "|" + grezzo(campoCodice);
        else if (!pbCodDMFittizio.empty())
            codice = pbCodDMFittizio;
        else
            codice = grezzo(campoCodice);
        char importo[DECIMALE] = {};
        core::Dec::daIntero(0).salva(importo, DECIMALE);
        const bool senzaImporto = bnElimina || (!campoFlag.empty() && grezzo(campoFlag) == "X");
        if (!senzaImporto) {
            const std::string valore = grezzo(campoImporto);
            if (valore.size() == DECIMALE) std::memcpy(importo, valore.data(), DECIMALE);
        }
        const bool collaboratore = pds::testo(m, mt::MT_SPORTIVO_SPETTACOLO) == "C";
        const std::string posizione(pds::testo(m, mt::MTMATRINPS));
        const std::string cf(pds::testo(m, mt::MTCFDIP));
        if (const auto posta = routineEditor().fnSezioneUniEmens_AggiornaFileRilSalW32)
            posta(codiceAzienda_, pds::intero(m, mt::MTANNO), pds::intero(m, mt::MTMESE),
                  posizione.c_str(), bnDaDenunciaAziendale ? nullptr : cf.c_str(),
                  pds::intero(m, mt::MTNUMELE), codice.c_str(), importo,
                  bnDaDenunciaAziendale ? lNumEleSezAzi : 0, collaboratore ? 1 : 0);
    }
    if (bnRicalcoloTotali) sbQuadratura_FunzioneRicalcolo();
}

// ---------------------------------------------------------------------------------------------
// Deletion

bool frmLavMenTel::fnUltimaRetribuzioneLavoratore() const {
    // Kinds without pay-data records hold one worker record per element: it always goes.
    const char tipo = tipoRecord();
    if (tipo != 'D' && tipo != 'I') return true;
    return !fnAltriDatiRetributiviElemento();
}

// Another element of the same worker in the month and position, besides the one on display.
bool frmLavMenTel::fnAltriElementiLavoratore() const {
    const std::string& m = rec(RecordEditor::MTele).Buffer();
    auto altro = pds_->RecordVuoto(4);
    altro->ImpostaNumeroArchivio(arc(ArchivioEditor::MTele).NumeroArchivio());
    const std::size_t chiave = static_cast<std::size_t>(mt::MTNUMELE.offset);
    altro->ImpostaBuffer(m.substr(0, chiave));
    pds::setIntero(altro->Dati(), mt::MTNUMELE, 0);
    for (int stato = altro->Requery(); stato == 0; stato = altro->MoveNext()) {
        if (altro->Buffer().compare(0, chiave, m, 0, chiave) != 0) break;
        if (pds::intero(altro->Buffer(), mt::MTNUMELE) != pds::intero(m, mt::MTNUMELE))
            return true;
    }
    return false;
}

bool frmLavMenTel::fnUltimoRecordPosizione() const {
    const char tipo = tipoRecord();
    const bool perLavoratore = tipo == 'P' || tipo == 'C' || tipo == 'M' || tipo == 'E';
    const std::string& origine =
        perLavoratore ? rec(RecordEditor::MTele).Buffer() : rec(RecordEditor::RTele).Buffer();
    auto altro = pds_->RecordVuoto(perLavoratore ? 4 : 5);
    altro->ImpostaNumeroArchivio(
        arc(perLavoratore ? ArchivioEditor::MTele : ArchivioEditor::TeleR).NumeroArchivio());
    // Type, month, year and position: the records of the position's month.
    const std::size_t chiave = static_cast<std::size_t>(mt::MTCFDIP.offset);
    altro->ImpostaBuffer(origine.substr(0, chiave));
    for (int stato = altro->Requery(); stato == 0; stato = altro->MoveNext()) {
        const std::string& b = altro->Buffer();
        if (b.compare(0, chiave, origine, 0, chiave) != 0) return true;
        const bool stesso =
            perLavoratore
                ? pds::testo(b, mt::MTCFDIP) == pds::testo(origine, mt::MTCFDIP) &&
                      pds::intero(b, mt::MTNUMELE) == pds::intero(origine, mt::MTNUMELE)
                : pds::testo(b, tr::TRCFDIP) == pds::testo(origine, tr::TRCFDIP) &&
                      pds::intero(b, tr::TRNUMELE) == pds::intero(origine, tr::TRNUMELE) &&
                      pds::intero(b, tr::TRDATRET) == pds::intero(origine, tr::TRDATRET);
        if (!stesso) return false;
    }
    return true;
}

void frmLavMenTel::sbCancellaRiconciliazioneLavoratore() {
    const std::string& m = rec(RecordEditor::MTele).Buffer();
    const std::string tipo = pulito(pds::testo(m, mt::MT_SPORTIVO_SPETTACOLO));
    int archivio = -1;
    if (tipo.empty() || tipo == "D") archivio = 0;
    if (tipo == "C") archivio = 1;
    if (archivio < 0) return;
    const std::string cf(pds::testo(m, mt::MTCFDIP));
    const std::string posizione(pds::testo(m, mt::MTMATRINPS));
    if (const auto cancella = routineEditor().fnSezioneUniEmens_CancellaFileRilSalW32)
        cancella(codiceAzienda_, pds::intero(m, mt::MTANNO), pds::intero(m, mt::MTMESE),
                 cf.c_str(), posizione.c_str(), archivio);
}

void frmLavMenTel::sbCancellaDettagliEnpals() {
    if (const auto cancella = routineEditor().ExEnpals_sbAggiornaCancellaDettagliModelloW32)
        cancella(codiceAzienda_, nullptr, rec(RecordEditor::MTele).Buffer().data(), 1, nullptr);
}

bool frmLavMenTel::fnCancellaDenuncia(bool bEsci) {
    if (imVar_ != IMVAR_VARIAZIONE) return false;
    const char tipo = tipoRecord();
    // The company declaration of a position is no worker's to delete: its deletion would end in
    // the position's company-month record.
    if (tipo == 'A') return false;
    {
        base::Messaggio domanda;
        domanda.genere = base::GenereMessaggio::Domanda;
        domanda.stile = 292;  // Yes/No, question icon, No the default
        domanda.titolo = titolo_;
        domanda.testo = "Conferma cancellazione?";
        if (base::servizioMessaggi().mostra(domanda) != 0) {
            setFocus();
            return false;
        }
    }
    if (!fnValidaSezioneCorrente(nullptr, false, true, false)) return false;
    lblQuadroDisabilitato_->show();

    toolbox::AISRecord& m = rec(RecordEditor::MTele);
    toolbox::AISRecord& a = rec(RecordEditor::ATele);
    const int anno = pds::intero(a.Buffer(), at::ATANNO);
    const int mese = pds::intero(a.Buffer(), at::ATMESE);
    const std::string posizione(pds::testo(a.Buffer(), at::ATMATRINPS));
    std::string atele = a.Buffer();
    bool riuscita = true;

    if (fnUltimaRetribuzioneLavoratore()) {
        // The worker record goes first: when it cannot be deleted nothing else is.
        const bool altriElementi = tipo == 'D' && fnAltriElementiLavoratore();
        m.Delete();
        if (m.Stato() != 0) {
            messaggio(static_cast<int>(base::GenereMessaggio::Avviso),
                      fmt::format("CANCELLAZIONE:{}", m.ErroreIsam()));
            return false;
        }
        // The reconciliation rows span every element of the worker's tax code: they go with
        // the last element of his month and position.
        if (tipo == 'D' && !altriElementi) sbCancellaRiconciliazioneLavoratore();
        if (tipo == 'E') sbCancellaDettagliEnpals();
    }
    bool scritto = true;
    fnOperazioneRecordTeleR(3, scritto);
    riuscita = riuscita && scritto;
    if (riuscita) {
        fnOperazioneRecordTeleR2(3, scritto);
        riuscita = scritto;
    }
    if (riuscita) riuscita = sbOperazioneRecordCollegati(3);

    int posizioneSvuotata = 0;
    if (fnUltimoRecordPosizione()) {
        if (riuscita) riuscita = sbOperazioneRecordATele(3);
        posizioneSvuotata = 1;
    } else if (tipo == 'D') {
        if (const auto ricalcola = routineEditor().sbQuadratura_RicalcoloW32)
            ricalcola(codiceAzienda_, anno, mese, posizione.c_str(), nullptr, -1, atele.data(), -1,
                      -1, nullptr, -1, nullptr);
        a.ImpostaBuffer(atele);
        if (riuscita) riuscita = sbOperazioneRecordATele(2);
    }

    if (const auto cancella = routineEditor().fnArchiviUniemens_CancellazioneW32;
        cancella != nullptr && (tipo == 'D' || tipo == 'C' || tipo == 'P')) {
        // A copy of the options record: the year, month and company of the run, and, when the
        // position was emptied, that position as the filter, so that the month's company details
        // of the other positions stay.
        std::string parametri = opzioni_ != nullptr ? opzioni_->Buffer() : std::string();
        parametri.resize(std::max<std::size_t>(parametri.size(), 512), '\0');
        pds::setIntero(parametri, pds::lavmente::TMPCODAZ, codiceAzienda_);
        if (posizioneSvuotata == 1) pds::setTesto(parametri, pds::lavmente::TMPINPS, posizione);
        if (tipo == 'D') {
            std::string r = rec(RecordEditor::RTele).Buffer();
            cancella(parametri.data(), 1, 0, 0, posizioneSvuotata, r.data());
        } else {
            // The worker's rows are keyed by the worker record's key and, after it, the pay-data
            // number, which collaborators and payees do not have.
            std::string chiave = m.Buffer().substr(0, CHIAVE_TELE_R);
            pds::setIntero(chiave, tr::TRDATRET, 0);
            pds::setIntero(chiave, tr::TRPROREC, 0);
            cancella(parametri.data(), tipo == 'C' ? 2 : 3, 0, 0, 0, chiave.data());
        }
    }

    sbImpostaRecordModificati(false);
    if (bEsci) {
        // The editor leaves the worker itself, once the deletion has returned.
        QTimer::singleShot(0, this, [this] { Execute("ESC"); });
    }
    return riuscita;
}

// ---------------------------------------------------------------------------------------------
// Stepping

std::string frmLavMenTel::fnNomeIndiceNavigazione(int nArchivio) const {
    if (nArchivio == 1) return secondaBarraNav_ ? "lavmefm2" : "lavmedfm";
    return secondaBarraNav_ ? "lavmefr2" : "lavmedfr";
}

// The save question before the worker record moves: false when the user stays.
bool frmLavMenTel::fnWillChangeRecord() {
    if (imVar_ != IMVAR_SELEZIONE && fnRecordDenunciaModificati()) {
        const int risposta = fnDomandaSalvataggio();
        if (risposta == 2) return false;
        if (risposta == 0 && !Execute("SaveContinue")) return false;
    }
    QApplication::processEvents();
    sbImpostaRecordModificati(false);
    return true;
}

bool frmLavMenTel::fnMuoviRecord(std::string_view azione) {
    const Direzione d = direzioneDa(azione);
    if (d == Direzione::Nessuna || imVar_ == IMVAR_SELEZIONE) return false;
    toolbox::AISRecord& m = rec(RecordEditor::MTele);
    toolbox::AISRecord& r = rec(RecordEditor::RTele);
    // The index orders: the worker's month by worker (bar 0) or the worker's months (bar 1).
    const int chiaveM = secondaBarraNav_ ? 3 : 0;
    const int chiaveR = secondaBarraNav_ ? 2 : 0;

    const std::string percorso = fnCartellaAzienda(codiceAzienda_, "lav") + "/tele_r";
    toolbox::AISArchivio teleR;
    if (!teleR.OpenTable(percorso, 1, 1, 0)) {
        messaggio(static_cast<int>(base::GenereMessaggio::Errore),
                  fmt::format("Errore <{}> in apertura archivio <tele_r>.", teleR.ErroreIsam()));
        return true;
    }
    // The pay-data record next to the shown one, in the element of the shown worker.
    std::string copia = r.Buffer();
    {
        const std::string& b = m.Buffer();
        pds::setTesto(copia, tr::TRTR_PER, tipoRecord() == 'I' ? "IC" : "RC");
        pds::copia(copia.data(), b.data(), tr::TRMESE);
        pds::copia(copia.data(), b.data(), tr::TRANNO);
        pds::copia(copia.data(), b.data(), tr::TRMATRINPS);
        pds::copia(copia.data(), b.data(), tr::TRCFDIP);
        pds::copia(copia.data(), b.data(), tr::TRNUMELE);
        pds::setIntero(copia, tr::TRPROREC, 0);
    }
    auto dellElemento = [](const std::string& lavoratore, const std::string& retr, char tipo) {
        return pds::testo(retr, tr::TRTR_PER) == (tipo == 'I' ? "IC" : "RC") &&
               pds::intero(retr, tr::TRMESE) == pds::intero(lavoratore, mt::MTMESE) &&
               pds::intero(retr, tr::TRANNO) == pds::intero(lavoratore, mt::MTANNO) &&
               pds::testo(retr, tr::TRMATRINPS) == pds::testo(lavoratore, mt::MTMATRINPS) &&
               pds::testo(retr, tr::TRCFDIP) == pds::testo(lavoratore, mt::MTCFDIP) &&
               pds::intero(retr, tr::TRNUMELE) == pds::intero(lavoratore, mt::MTNUMELE);
    };
    std::string vicino = copia;
    const bool altroDatoRetributivo =
        tipoRecord() != 'A' &&
        muovi(teleR.NumeroArchivio(), chiaveR, CHIAVE_TELE_R, vicino, d) == 0 &&
        dellElemento(m.Buffer(), vicino, tipoRecord());

    std::string lavoratore = m.Buffer();
    int datiRetributivi = 0;
    if (altroDatoRetributivo) {
        datiRetributivi = pds::intero(vicino, tr::TRDATRET);
    } else {
        // The worker record itself moves, over the previous-month copies, which are no
        // worker's declaration of their own.
        Direzione passo = d;
        int stato = 0;
        do {
            stato = muovi(arc(ArchivioEditor::MTele).NumeroArchivio(), chiaveM, CHIAVE_MTELE,
                          lavoratore, passo);
            if (passo == Direzione::Primo) passo = Direzione::Successivo;
            if (passo == Direzione::Ultimo) passo = Direzione::Precedente;
        } while (stato == 0 && pds::testo(lavoratore, mt::MTTR_PER).substr(1) != "C");
        if (stato != 0) return false;
        // The pay-data record the new worker opens on: his first going forward, his last going
        // back.
        std::string primo = copia;
        pds::setTesto(primo, tr::TRTR_PER, lavoratore[0] == 'I' ? "IC" : "RC");
        pds::copia(primo.data(), lavoratore.data(), tr::TRMESE);
        pds::copia(primo.data(), lavoratore.data(), tr::TRANNO);
        pds::copia(primo.data(), lavoratore.data(), tr::TRMATRINPS);
        pds::copia(primo.data(), lavoratore.data(), tr::TRCFDIP);
        pds::copia(primo.data(), lavoratore.data(), tr::TRNUMELE);
        pds::setIntero(primo, tr::TRDATRET, 0);
        pds::setIntero(primo, tr::TRPROREC, 0);
        toolbox::AISRecord cerca(static_cast<int>(copia.size()));
        cerca.ImpostaNumeroArchivio(teleR.NumeroArchivio());
        cerca.ImpostaBuffer(primo);
        for (int s = cerca.Requery(); s == 0; s = cerca.MoveNext()) {
            if (!dellElemento(lavoratore, cerca.Buffer(), lavoratore[0])) break;
            datiRetributivi = pds::intero(cerca.Buffer(), tr::TRDATRET);
            if (d == Direzione::Primo || d == Direzione::Successivo) break;
        }
    }
    teleR.Chiudi();
    if (!fnWillChangeRecord()) return false;

    // The new worker and pay-data number are loaded as a key typed in: records, calendars,
    // flags at load; the node the user was on stays selected when the kind does not change.
    const char tipoPrima = tipoRecord();
    const int nodoPrima = IndiceNodo(albero_->currentItem());
    fnValidaSezioneCorrente(nullptr, true, true, false);
    m.ImpostaBuffer(lavoratore.substr(0, static_cast<std::size_t>(mt::MTNUMELE.offset +
                                                                  mt::MTNUMELE.lunghezza)));
    r.Campo("TRDATRET")->ImpostaIntero(datiRetributivi);
    if (opzioni_ != nullptr) {
        pds::setIntero(opzioni_->Dati(), pds::lavmente::TMPMESE,
                       pds::intero(lavoratore, mt::MTMESE));
        pds::setIntero(opzioni_->Dati(), pds::lavmente::TMPANNO,
                       pds::intero(lavoratore, mt::MTANNO));
    }
    imVar_ = IMVAR_SELEZIONE;
    sbCaricaLavoratore();
    if (imVar_ != IMVAR_SELEZIONE && tipoRecord() == tipoPrima && Nodo(nodoPrima) != nullptr) {
        alberoDaProgramma_ = true;
        albero_->setCurrentItem(Nodo(nodoPrima));
        alberoDaProgramma_ = false;
        tmrTreeView_.start();
    }
    return imVar_ != IMVAR_SELEZIONE;
}

// ---------------------------------------------------------------------------------------------
// Navigation bars and labels

void frmLavMenTel::ClickNavigazione(int barra, std::string_view pulsante) {
    if (sbConfermaControlloAttivo() == -1) return;
    secondaBarraNav_ = barra == 1;
    const std::string p(pulsante);
    const char* azione = p == "FIRST"      ? "First"
                         : p == "PREVIOUS" ? "Previous"
                         : p == "NEXT"     ? "Next"
                         : p == "LAST"     ? "Last"
                                           : nullptr;
    if (azione != nullptr) Execute(azione);
}

bool frmLavMenTel::BarraNavigazioneAbilitata(int barra) const {
    QWidget* b = barreNav_[static_cast<std::size_t>(barra)];
    return b != nullptr && b->isEnabled();
}

void frmLavMenTel::sbAbilitaToolbarNav(bool bAbilita) {
    if (bAbilita) {
        // The bars need the second orders of the company's archives.
        const int fdR = archiviAperti_ ? arc(ArchivioEditor::TeleR).NumeroArchivio() : -1;
        const int fdM = archiviAperti_ ? arc(ArchivioEditor::MTele).NumeroArchivio() : -1;
        bAbilita = fdR >= 0 && fdM >= 0 && isam::isamkey(fdR, 2) >= 0 && isam::isamkey(fdM, 3) >= 0;
        if (fdR >= 0) isam::isamkey(fdR, 0);
        if (fdM >= 0) isam::isamkey(fdM, 0);
    }
    for (QWidget* b : barreNav_) {
        if (b == nullptr) continue;
        b->setEnabled(bAbilita);
        for (QToolButton* t : b->findChildren<QToolButton*>())
            t->setEnabled(bAbilita);
    }
}

void frmLavMenTel::sbImpostaStatoNavigazione() {
    sbImpostaStatoToolbar();
    sbAggiornaEtichetteNav();
    sbAggiornaQuadratura();
}

// The standard toolbar's offer by state: nothing in key entry; Save for a new record; Save and,
// except by link and for a company declaration, Delete and the navigation bars for a record
// read. Bits the host keeps for itself (printing, its own steps) are switched off in editing.
void frmLavMenTel::sbImpostaStatoToolbar() {
    uint32_t maschera = statoBarra_.Maschera();
    auto abilita = [&maschera](uint32_t bit) { maschera |= bit; };
    auto disabilita = [&maschera](uint32_t bit) { maschera &= ~bit; };
    bool barre = false;
    switch (imVar_) {
        case IMVAR_SELEZIONE:
            disabilita(32767);
            break;
        case IMVAR_INSERIMENTO:
            abilita(4);
            disabilita(4603);
            break;
        case IMVAR_VARIAZIONE:
            if (perCollegamento_) {
                abilita(4);
                disabilita(2);
            } else {
                abilita(6);
                barre = true;
            }
            disabilita(4121);
            if (tipoRecord() == 'A') {
                disabilita(2);
                barre = false;
            }
            break;
        default:
            break;
    }
    sbAbilitaToolbarNav(barre);
    statoBarra_ = shell::StatoBarraStandard(maschera);
    if (perCollegamento_)
        sbAggiornaToolbarPropria(statoBarra_);
    else if (StdTbChange)
        StdTbChange(statoBarra_);
}

void frmLavMenTel::sbAggiornaEtichetteNav() {
    if (lblNav_[0] == nullptr) return;
    if (imVar_ == IMVAR_SELEZIONE) {
        for (QLabel* l : lblNav_)
            l->clear();
        lblNav_[3]->show();
    } else {
        const std::string& m = rec(RecordEditor::MTele).Buffer();
        lblNav_[0]->setText(ui::daAnsi(pulito(pds::testo(m, mt::MTCOGN)) + " " +
                                       pulito(pds::testo(m, mt::MTNOME))));
        const int elemento = pds::intero(m, mt::MTNUMELE);
        lblNav_[2]->setText(elemento > 0 ? QString::number(elemento) : QString());
        const int datiRetr = pds::intero(rec(RecordEditor::RTele).Buffer(), tr::TRDATRET);
        lblNav_[3]->setText(datiRetr > 0 ? QString::number(datiRetr) : QString());
        lblNav_[3]->setVisible(tipoRecord() != 'M');
        sbAggiornaTipoManodopera();
    }
    if (opzioni_ != nullptr) {
        const int mese = pds::intero(opzioni_->Buffer(), pds::lavmente::TMPMESE);
        const int anno = pds::intero(opzioni_->Buffer(), pds::lavmente::TMPANNO);
        lblNav_[1]->setText(ui::daAnsi(maiuscolo(fnNomeMese(mese)) + " " + std::to_string(anno)));
    }
}

std::string frmLavMenTel::EtichettaNav(int indice) const {
    return ui::inAnsi(lblNav_[static_cast<std::size_t>(indice)]->text());
}

}  // namespace kal::desk::editor
