/*
 * Applies an XSLT stylesheet to an XML file with libxslt and saves the resulting page, stopping at
 * the first failure and passing it to the handler with its code. Trasforma compiles the stylesheet
 * before it reads the file, then restricts the transformation context, runs it and saves.
 * Meanwhile a guard object redirects the libraries' messages into a string local to the call,
 * which supplies the reason for compile and transformation failures. Owning pointers release the
 * library objects on every return.
 */
#include "platform/xml/trasformatore_xml.hpp"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>

namespace kal::xml {

namespace {

// The library's messages of one transformation, gathered while it runs.
struct Messaggi {
    std::string testo;
};

// The libraries may deliver one message in several calls, so the pieces are appended with no
// separator. A piece longer than 1023 characters is cut to fit the buffer.
void raccogli(void* contesto, const char* formato, ...) {
    auto* m = static_cast<Messaggi*>(contesto);
    char riga[1024];
    va_list argomenti;
    va_start(argomenti, formato);
    std::vsnprintf(riga, sizeof riga, formato, argomenti);
    va_end(argomenti);
    m->testo += riga;
}

// Sends the library's messages to `m` for as long as it lives; the default handlers after.
class Raccolta {
  public:
    explicit Raccolta(Messaggi& m) {
        xmlSetGenericErrorFunc(&m, raccogli);
        xsltSetGenericErrorFunc(&m, raccogli);
    }
    ~Raccolta() {
        xmlSetGenericErrorFunc(nullptr, nullptr);
        xsltSetGenericErrorFunc(nullptr, nullptr);
    }
    Raccolta(const Raccolta&) = delete;
    Raccolta& operator=(const Raccolta&) = delete;
};

struct LiberaDocumento {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
struct LiberaFoglio {
    void operator()(xsltStylesheet* s) const { xsltFreeStylesheet(s); }
};
struct LiberaContesto {
    void operator()(xsltTransformContext* c) const { xsltFreeTransformContext(c); }
};
struct LiberaPreferenze {
    void operator()(xsltSecurityPrefs* p) const { xsltFreeSecurityPrefs(p); }
};
using Documento = std::unique_ptr<xmlDoc, LiberaDocumento>;

// No network, no entity substitution, no external subset loaded.
constexpr int OPZIONI_LETTURA = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// Removes only the line breaks at the end; a text of several lines keeps the inner ones.
std::string ultimaRiga(const std::string& testo) {
    std::string t = testo;
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r'))
        t.pop_back();
    return t;
}

}  // namespace

void TrasformatoreXml::errore(int codice, const std::string& messaggio) const {
    // With no handler set, the only sign of a failure is the false returned by Trasforma.
    if (gestore_) gestore_(codice, messaggio);
}

bool TrasformatoreXml::Trasforma() {
    Messaggi messaggi;
    Raccolta raccolta(messaggi);
    auto leggi = [&](const std::string& percorso, int codice, const char* cosa) -> Documento {
        Documento d(xmlReadFile(percorso.c_str(), nullptr, OPZIONI_LETTURA));
        if (d == nullptr) {
            // XML_PARSE_NOERROR keeps parse errors from reaching the message handler, so the
            // reason is taken from the library's last error and not from messaggi.
            const xmlError* e = xmlGetLastError();
            errore(codice,
                   std::string(cosa) + " " + percorso + " non leggibile" +
                       (e != nullptr && e->message != nullptr ? ": " + ultimaRiga(e->message)
                                                              : std::string()));
            return nullptr;
        }
        // A DOCTYPE leaves a subset on the parsed document. The stylesheet is held to this as
        // well, since both files are read through this lambda.
        if (d->intSubset != nullptr || d->extSubset != nullptr) {
            errore(ErroreTipoDocumento, std::string(cosa) + " " + percorso +
                                            " contiene una dichiarazione DOCTYPE, non ammessa");
            return nullptr;
        }
        return d;
    };

    Documento foglioDoc = leggi(fileXsl_, ErroreFoglioStile, "Foglio di stile");
    if (foglioDoc == nullptr) return false;
    // The stylesheet takes the document it is compiled from.
    std::unique_ptr<xsltStylesheet, LiberaFoglio> foglio(xsltParseStylesheetDoc(foglioDoc.get()));
    if (foglio == nullptr) {
        errore(ErroreFoglioStile,
               "Foglio di stile " + fileXsl_ + " non valido: " + ultimaRiga(messaggi.testo));
        return false;
    }
    // A compiled stylesheet owns its document and frees it with itself, so the pointer is let go
    // here to avoid a second free. When compilation fails, foglioDoc still owns the document and
    // frees it.
    foglioDoc.release();

    Documento documento = leggi(fileXml_, ErroreFileXml, "File");
    if (documento == nullptr) return false;

    std::unique_ptr<xsltSecurityPrefs, LiberaPreferenze> preferenze(xsltNewSecurityPrefs());
    // The context points to the stylesheet, the document and the preferences. Being declared after
    // them, it is destroyed before them; keep this order.
    std::unique_ptr<xsltTransformContext, LiberaContesto> contesto(
        xsltNewTransformContext(foglio.get(), documento.get()));
    if (preferenze == nullptr || contesto == nullptr) {
        errore(ErroreApplicazione, "Trasformazione non avviata: memoria insufficiente");
        return false;
    }
    // These limits bind what the stylesheet does through this context, so they must be attached
    // before it is applied. The final save does not pass through the context and is not affected.
    for (xsltSecurityOption o :
         {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
          XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
        xsltSetSecurityPrefs(preferenze.get(), o, xsltSecurityForbid);
    if (xsltSetCtxtSecurityPrefs(preferenze.get(), contesto.get()) != 0) {
        errore(ErroreApplicazione, "Trasformazione non avviata: limiti di sicurezza non impostati");
        return false;
    }
    // Drops anything left from compilation, so that a failure below quotes only messages of the
    // run.
    messaggi.testo.clear();
    Documento pagina(xsltApplyStylesheetUser(foglio.get(), documento.get(), nullptr, nullptr,
                                             nullptr, contesto.get()));
    // A result document can come back even from a run that was stopped, for example by a
    // terminating xsl:message, so the state is checked too.
    if (pagina == nullptr || contesto->state != XSLT_STATE_OK) {
        errore(ErroreApplicazione,
               "Trasformazione del file " + fileXml_ + " non riuscita" +
                   (messaggi.testo.empty() ? std::string() : ": " + ultimaRiga(messaggi.testo)));
        return false;
    }
    if (fileOutput_.empty() ||
        xsltSaveResultToFilename(fileOutput_.c_str(), pagina.get(), foglio.get(), 0) < 0) {
        errore(ErroreScrittura, "Pagina " + fileOutput_ + " non scritta");
        return false;
    }
    return true;
}

}  // namespace kal::xml
