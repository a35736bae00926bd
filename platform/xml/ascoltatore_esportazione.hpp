#pragma once
// The events of an export engine (`MotoreEsportazioneXml`), raised synchronously inside its calls.
// A listener may call the engine again from inside BeforeExportSezione (a reader exporting its
// rows by name): the engine supports that nesting.

#include <string>

#include "platform/xml/sezione_esportazione.hpp"

namespace kal::xml {

class AscoltatoreEsportazione {
  public:
    virtual ~AscoltatoreEsportazione() = default;
    // Before each section of an exported subtree; `Cancel` true leaves the section and everything
    // below it out. `oSezione.Valore()` holds the mapped value and may be overwritten.
    virtual void BeforeExportSezione(SezioneEsportazione& oSezione, bool& Cancel) = 0;
    // After each section written.
    virtual void AfterExportSezione(SezioneEsportazione& oSezione) = 0;
    // After each file the engine saved; the listener may rewrite the file.
    virtual void OnAfterSave(const std::string& sPathFile) = 0;
    // A failure of an engine call, with its code (`ErroreEsportazione`) and text.
    virtual void OnError(int CodErr, const std::string& ErrMsg) = 0;
};

// The engine's error codes. 20 is the one the user is shown.
enum ErroreEsportazione : int {
    ErrMappa = 10,               // map missing, unreadable or malformed
    ErrSezioneSconosciuta = 11,  // no section of that name in the map
    ErrSenzaPadre = 12,          // the parent section has no element to hold the new one
    ErrCampo = 13,               // the mapped field is not in the working record of its layout
    ErrDocumento = 14,           // no open document, or the call needs one
    ErrFile = 20,                // the output or the partial file cannot be written
};

}  // namespace kal::xml
