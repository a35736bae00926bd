#pragma once
// INPS's content controls of a UniEmens file of monthly declarations ("DenunceMensili"): the
// rules INPS's control program applies after the schema, which the schema cannot express. The
// schema says that a tax code has 16 characters; these controls say that its check character is
// right. The schema says that `GiorniRetribuiti` is a number; these say that it fits the month
// and the weeks declared. Each finding names the company, the position, the worker, the element
// and the value, so that the consultant knows what to mend before the file is sent.

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace kal::xml {

// One value of the file that a control refuses.
struct RilievoUniemens {
    std::string controllo;   // the control, by the name of the rule ("CodiceContratto", ...)
    std::string azienda;     // `CFAzienda` of the company section; empty for the sender's data
    std::string posizione;   // `Matricola` of the INPS position, "ListaCollaboratori", ...
    std::string lavoratore;  // the worker's tax code, surname and name; empty for company data
    std::string elemento;    // the element refused, by its path below the worker or company
    std::string valore;      // the value found ("" when the element is missing)
    std::string motivo;      // what the rule asks
};

// The findings of the controls over a parsed file, in the file's order.
std::vector<RilievoUniemens> ControllaDocumentoUniemens(const pugi::xml_document& documento);

// The same over a file on disk; a file that cannot be read or is not XML gives one finding of
// the control "File".
std::vector<RilievoUniemens> ControllaFileUniemens(const std::string& percorso);

// A finding on one line: control, company and position, worker, element = value, reason.
std::string TestoRilievoUniemens(const RilievoUniemens& rilievo);

}  // namespace kal::xml
