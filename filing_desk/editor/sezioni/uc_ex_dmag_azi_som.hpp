#pragma once
// ucExDmagAziSom: the user companies a staffing agency supplied agricultural workers to in the
// month ("Azienda somministrata"), rows of kind "AS" of the company's archive "tele_som" under the
// year, month and INPS position of the worker's record, one set of rows for every worker of the
// position: listed with their CIDA code and name, entered in "Azienda somministrata", deleted from
// the list.

#include "filing_desk/editor/sezioni/sezione_elenco.hpp"

namespace kal::desk::editor {

class ucExDmagAziSom : public BrowseSection {
  public:
    ucExDmagAziSom();
};

}  // namespace kal::desk::editor
