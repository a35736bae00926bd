#include "archive_objects/tabelle_generali/percorsi_cartelle.hpp"

#include <fmt/format.h>

#include "platform/descriptors/uniarc01/tabelle_generali.hpp"

namespace kal::archivi {

namespace {

constexpr int ID_XMLCFG = 33;

}  // namespace

cUniBusXMLCFG::cUniBusXMLCFG()
    : IUniBusArchivio({"cUniBusXMLCFG", ID_XMLCFG, pds::uniarc01::percorsi_cartelle::LAYOUT}) {}

std::string cUniBusXMLCFG::GetMacro(int indice) const {
    static const char* const NOMI[] = {"XMLCFGTIPOREC", "XMLCFGPROGRESS", "XMLCFGDESCRIZ",
                                       "XMLCFGPATH", "XMLCFGUTENTE"};
    return indice >= 0 && indice < 5 ? NOMI[indice] : "";
}

std::vector<int> cUniBusXMLCFG::campiChiave(int chiave) const {
    return chiave == 0 ? std::vector<int>{0, 1} : std::vector<int>{};
}

void cUniBusXMLCFG::SetKey0(const std::string& t, int32_t progressivo, bool f) {
    SetKey(0, {testo(t), progressivo}, f);
}
int cUniBusXMLCFG::FilterKey0(const std::string& t, int32_t progressivo) {
    return FilterKey(0, {testo(t), progressivo});
}

std::string cUniBusXMLCFG::GetItemKey(const std::string& t, int32_t progressivo) {
    try {
        if (!t.empty()) return fmt::format("K|{}|{}", t, progressivo);
        return fmt::format("K|{}|{}", FldTipoRecord(), FldProgressivo());
    } catch (...) {
        Error()->AddError(membro(".GetItemKey()"));
        return {};
    }
}

int32_t cUniBusXMLCFG::GetNextProgressivo() {
    const std::string testoMembro = membro(".GetNextProgressivo()");
    int32_t esito = 1;
    try {
        UsoArchivio uso(*this, 0, true);
        if (!uso.aperto()) {
            Error()->Trace().push_back(testoMembro);
            return -1;
        }
        // The first key after every path: the record before it is the last path.
        SetKey0("B", 0);
        auto& r = record();
        const int stato = r.Requery();
        if (stato == 0) {
            const int indietro = r.MovePrevious();
            if (indietro == 0 && FldTipoRecord() == TipoRecordPercorsi()) {
                esito = FldProgressivo() + 1;
            } else if (indietro < 0) {
                segnalaArchivio(".GetNextProgressivo()", true, "<MovePrevious>");
                esito = -1;
            }
        } else if (stato > 0) {
            if (r.MoveLast() == 0 && FldTipoRecord() == TipoRecordPercorsi())
                esito = FldProgressivo() + 1;
        } else {
            segnalaArchivio(".GetNextProgressivo()", true, "<Requery>");
            esito = -1;
        }
        if (esito == -1) Error()->Trace().push_back(testoMembro);
        return esito;
    } catch (...) {
        Error()->AddError(testoMembro);
        return esito;
    }
}

}  // namespace kal::archivi
