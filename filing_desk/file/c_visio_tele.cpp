/*
 * Turns the file named in the options record into an HTML page and opens it for the user.
 * VisualizzaTelematico checks its inputs, creates a temporary folder, transforms the file into it,
 * adds the page's companion files and asks the system to open the page. The helpers report failure
 * by throwing, and the method's single catch block turns that into one message. The folder
 * outlives the call only if every step succeeded.
 */
#include "filing_desk/file/c_visio_tele.hpp"

#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/os/apertura_pagine.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/log_validazione.hpp"
#include "platform/xml/trasformatore_xml.hpp"

namespace kal::desk {

namespace {

namespace fs = std::filesystem;

void mostraMessaggio(const std::string& testo) {
    ui::LogValidazione log;
    log.Aggiungi(2, testo);
    log.Mostra();
}

// A missing record and a missing field both throw, so the caller needs no check of its own.
// Padding blanks and NULs are cut from the end only; leading blanks stay part of the value.
std::string opzione(const toolbox::AISRecord* opzioni, const char* nome) {
    const toolbox::RecordField* campo = opzioni != nullptr ? opzioni->Campo(nome) : nullptr;
    if (campo == nullptr) throw std::runtime_error(std::string("opzione ") + nome + " mancante");
    std::string valore = campo->Valore();
    while (!valore.empty() && (valore.back() == ' ' || valore.back() == '\0'))
        valore.pop_back();
    return valore;
}

// The busy pointer while the run lasts, the previous one back after it.
class PuntatoreOccupato {
  public:
    // Without a QApplication there is no cursor to set. The answer is kept in attivo_, so the
    // destructor takes back an override only if the constructor pushed one.
    PuntatoreOccupato()
        : attivo_(qobject_cast<QApplication*>(QApplication::instance()) != nullptr) {
        if (attivo_) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~PuntatoreOccupato() {
        if (attivo_) QApplication::restoreOverrideCursor();
    }
    PuntatoreOccupato(const PuntatoreOccupato&) = delete;
    PuntatoreOccupato& operator=(const PuntatoreOccupato&) = delete;

  private:
    bool attivo_;
};

// A folder of the run's own under the system's temporary folder, readable only by the user.
fs::path cartellaDellaCorsa() {
    std::string modello = (fs::temp_directory_path() / "kal_visio_XXXXXX").string();
    // mkdtemp creates the folder and replaces the six X characters in place, so modello then holds
    // the real path that is returned.
    if (mkdtemp(modello.data()) == nullptr)
        throw std::runtime_error("cartella temporanea non creata");
    return modello;
}

// The product's logo: the two bands of the product's mark on a white ground.
QImage logoProdotto() {
    QImage logo(96, 32, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.fillRect(4, 6, 40, 8, QColor(0x1f, 0x4e, 0x79));
    p.fillRect(4, 18, 28, 8, QColor(0xc0, 0x50, 0x4d));
    p.fillRect(52, 6, 40, 20, QColor(0x1f, 0x4e, 0x79));
    p.end();
    return logo;
}

void copia(const fs::path& da, const fs::path& a) {
    std::error_code e;
    // The error_code form does not throw on a failed copy, which lets the next line raise a
    // message naming the source file.
    fs::copy_file(da, a, fs::copy_options::overwrite_existing, e);
    if (e) throw std::runtime_error("copia di " + da.string() + " non riuscita: " + e.message());
}

}  // namespace

bool cVisioTele::VisualizzaTelematico() {
    pagina_.clear();
    PuntatoreOccupato puntatore;
    // Declared outside the try block so that the clean-up after it can see the folder; an empty
    // path means none was created.
    fs::path cartella;
    bool esito = false;
    try {
        const std::string file = opzione(opzioni_, "AGGFILE");
        const std::string nome = opzione(opzioni_, "AGGNOMEFILE");
        // The page is named after the file, inside the run's folder only.
        if (nome.empty() || fs::path(nome).filename().string() != nome || nome == "." ||
            nome == "..")
            throw std::runtime_error("nome del file non valido: " + nome);
        if (contesto_ == nullptr) throw std::runtime_error("contesto dell'applicazione mancante");
        const fs::path base = fs::path(contesto_->RadiceDati()) / "lav" / "base";
        // Created only after the name and the context have been checked, so a refused run leaves
        // nothing on disk.
        cartella = cartellaDellaCorsa();
        if (pds_ != nullptr) pds_->Sincronizza();

        xml::TrasformatoreXml trasformatore;
        trasformatore.OnError([](int, const std::string& messaggio) {
            if (!messaggio.empty()) mostraMessaggio(messaggio);
        });
        trasformatore.FileXml(file);
        trasformatore.FileXsl((base / "Uniemens.xsl").string());
        // The whole name is kept and extended: "a.xml" becomes "a.xml.html".
        trasformatore.FileOutput((cartella / (nome + ".html")).string());
        // A false result is not an exception: the handler above has shown any messages, esito
        // stays false and the folder is removed below.
        if (trasformatore.Trasforma()) {
            pagina_ = trasformatore.FileOutput();
            for (const char* f : {"Uniemens.css", "open.gif", "close.gif"})
                copia(base / f, cartella / f);
            if (!logoProdotto().save(QString::fromStdString((cartella / "logo_prod.bmp").string()),
                                     "BMP"))
                throw std::runtime_error("logo del prodotto non salvato");
            if (!os::apritorePagine().apri(os::urlFile(pagina_)))
                throw std::runtime_error("programma di visualizzazione delle pagine non avviato");
            // Set last, because any earlier exception must still lead to the removal of the
            // folder.
            esito = true;
        }
    } catch (const std::exception& e) {
        mostraMessaggio(std::string(TESTO_ERRORE_VISUALIZZAZIONE) + e.what());
    }
    if (pds_ != nullptr) pds_->Sincronizza();
    if (!esito && !cartella.empty()) {
        // With an error_code a failed removal is ignored and does not throw out of the method.
        std::error_code e;
        fs::remove_all(cartella, e);
    }
    return esito;
}

}  // namespace kal::desk
