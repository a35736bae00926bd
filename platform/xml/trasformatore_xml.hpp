#pragma once
// TrasformatoreXml: turns an XML file into a page with an XSLT stylesheet and writes the page to
// a file. The documents are read without network access, without entity substitution and
// without a document type declaration (a file that carries one is refused), and the stylesheet
// may neither read nor write other files nor reach the network. Each failure is raised through
// the error handler with its number and text, on the caller's thread, while `Trasforma` runs.

#include <functional>
#include <string>

namespace kal::xml {

// Numbers of the transformation's failures.
enum ErroreTrasformazione {
    ErroreFileXml = 1,        // the XML file cannot be read or is not well formed
    ErroreFoglioStile = 2,    // the stylesheet cannot be read or compiled
    ErroreTipoDocumento = 3,  // a document carries a DOCTYPE declaration
    ErroreApplicazione = 4,   // the stylesheet failed on the file
    ErroreScrittura = 5,      // the page cannot be written
};

class TrasformatoreXml {
  public:
    using GestoreErrore = std::function<void(int codice, const std::string& messaggio)>;

    void OnError(GestoreErrore gestore) { gestore_ = std::move(gestore); }
    void FileXml(std::string percorso) { fileXml_ = std::move(percorso); }
    void FileXsl(std::string percorso) { fileXsl_ = std::move(percorso); }
    void FileOutput(std::string percorso) { fileOutput_ = std::move(percorso); }
    // The path of the page the transformation writes.
    const std::string& FileOutput() const { return fileOutput_; }

    // True when the page was written; otherwise the handler has been given each failure.
    bool Trasforma();

  private:
    void errore(int codice, const std::string& messaggio) const;

    GestoreErrore gestore_;
    std::string fileXml_, fileXsl_, fileOutput_;
};

}  // namespace kal::xml
