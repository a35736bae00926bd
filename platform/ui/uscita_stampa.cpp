// The output of the report engine on Qt: a PDF file (QPdfWriter at 1,440 dots per inch, so that
// the document's twips are the writer's units), a preview window, or a printer. A preview asked
// for where no screen can show it (a run without a display) is written as a PDF file instead.

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include "platform/ui/handle_finestra.hpp"
#include "platform/ui/motore_stampa.hpp"

namespace kal::ui {

namespace {

constexpr int TWIPS_PER_POLLICE = 1440;
const char* const FAMIGLIA = "DejaVu Sans";

Qt::Alignment allineamento(Allineamento a) {
    switch (a) {
        case Allineamento::Destra:
            return Qt::AlignRight | Qt::AlignVCenter;
        case Allineamento::Centro:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case Allineamento::Sinistra:
            break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Draws the pages in twips on a painter whose device counts 1,440 units an inch (`scala` turns
// twips into the device's units otherwise).
void disegna(QPainter& painter, const DocumentoStampa& documento, QPagedPaintDevice& device,
             double scala) {
    painter.scale(scala, scala);
    QPen penna(Qt::black);
    penna.setWidth(10);
    for (std::size_t i = 0; i < documento.pagine.size(); ++i) {
        if (i > 0) device.newPage();
        for (const ElementoPagina& e : documento.pagine[i].elementi) {
            if (e.tipo == TipoVoce::Linea) {
                painter.setPen(penna);
                painter.drawLine(e.x, e.y, e.x + e.larghezza, e.y);
                continue;
            }
            QFont font(FAMIGLIA);
            font.setPointSize(e.stile.punti);
            font.setBold(e.stile.grassetto);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(
                QRect(e.x, e.y, e.larghezza, e.altezza),
                static_cast<int>(allineamento(e.stile.allineamento)) | Qt::TextSingleLine,
                QString::fromStdString(e.testo));
        }
    }
}

QPageSize dimensione(const DefinizionePagina& p) {
    return QPageSize(
        QSizeF(p.larghezza / double(TWIPS_PER_POLLICE), p.altezza / double(TWIPS_PER_POLLICE)),
        QPageSize::Inch, QString(), QPageSize::FuzzyOrientationMatch);
}

bool scriviPdf(const DocumentoStampa& documento, const DestinazioneStampa& d, std::string& file) {
    QDir cartella(QString::fromStdString(d.cartellaUscita.empty() ? "." : d.cartellaUscita));
    if (!cartella.exists() && !cartella.mkpath(".")) return false;
    const QString nome = QString::fromStdString(d.nomeDocumento) + "_" +
                         QDateTime::currentDateTime().toString("yyyyMMdd_HHmmss_zzz") + ".pdf";
    const QString percorso = cartella.absoluteFilePath(nome);
    {
        QPdfWriter pdf(percorso);
        pdf.setResolution(TWIPS_PER_POLLICE);
        pdf.setPageSize(dimensione(documento.pagina));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(QString::fromStdString(d.nomeDocumento));
        QPainter painter;
        if (!painter.begin(&pdf)) return false;
        disegna(painter, documento, pdf, 1.0);
        painter.end();
    }
    file = percorso.toStdString();
    return QFileInfo::exists(percorso);
}

void sullaStampante(QPrinter& stampante, const DocumentoStampa& documento) {
    stampante.setPageSize(dimensione(documento.pagina));
    stampante.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&stampante)) return;
    disegna(painter, documento, stampante, stampante.resolution() / double(TWIPS_PER_POLLICE));
    painter.end();
}

bool senzaSchermo() {
    const QString piattaforma = QGuiApplication::platformName();
    return piattaforma == "offscreen" || piattaforma == "minimal" || piattaforma.isEmpty();
}

class ConsegnaQt : public ConsegnaStampa {
  public:
    bool consegna(const DocumentoStampa& documento, const DestinazioneStampa& d,
                  std::string& file) override {
        if (d.tipoUscita == USCITA_ANTEPRIMA) {
            if (senzaSchermo()) return scriviPdf(documento, d, file);
            QPrinter stampante(QPrinter::HighResolution);
            QPrintPreviewDialog anteprima(&stampante, finestraDi(d.finestra));
            anteprima.setWindowTitle(QString::fromStdString(d.nomeDocumento));
            QObject::connect(&anteprima, &QPrintPreviewDialog::paintRequested,
                             [&documento](QPrinter* p) { sullaStampante(*p, documento); });
            anteprima.exec();
            return true;
        }
        if (d.stampante == STAMPANTE_PDF) return scriviPdf(documento, d, file);
        const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(d.stampante));
        if (info.isNull()) return false;
        QPrinter stampante(info, QPrinter::HighResolution);
        stampante.setCopyCount(d.copie);
        sullaStampante(stampante, documento);
        return stampante.printerState() != QPrinter::Error;
    }

    bool stampanteDisponibile(std::string_view stampante) override {
        // An empty name leaves the choice to the output kind: a preview needs no printer.
        if (stampante.empty() || stampante == STAMPANTE_PDF) return true;
        return !QPrinterInfo::printerInfo(
                    QString::fromUtf8(stampante.data(), static_cast<int>(stampante.size())))
                    .isNull();
    }
};

ConsegnaStampa* installata = nullptr;

}  // namespace

void impostaConsegnaStampa(ConsegnaStampa* consegna) {
    installata = consegna;
}

ConsegnaStampa& consegnaStampa() {
    static ConsegnaQt qt;
    return installata != nullptr ? *installata : qt;
}

}  // namespace kal::ui
