#include "apps/desk/opzioni_opk.hpp"

#include <fstream>
#include <iterator>

#include "platform/labor/svc1.hpp"
#include "platform/toolbox/pds_descrittore.hpp"

namespace kal::desk_host {

std::optional<std::string> fnBufferOpzioni(const RigaComando& riga, std::string& errore) {
    if (!riga.fileOpzioni.empty()) {
        std::ifstream f(riga.fileOpzioni, std::ios::binary);
        if (!f) {
            errore = "file delle opzioni non leggibile: " + riga.fileOpzioni;
            return std::nullopt;
        }
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore(riga.descrittore)) {
        errore = "Errore in apertura descrittore " + riga.descrittore;
        return std::nullopt;
    }
    auto record = pds.RecordVuoto(0);
    for (const auto& [nome, valore] : riga.campi) {
        toolbox::RecordField* campo = record->Campo(nome);
        if (campo == nullptr) {
            errore = "campo sconosciuto nel descrittore " + riga.descrittore + ": " + nome;
            return std::nullopt;
        }
        if (!campo->ImpostaValore(valore)) {
            errore = "valore non valido per " + nome + ": " + valore;
            return std::nullopt;
        }
    }
    return record->Buffer();
}

int fnNumeroDitteLista(const std::string& percorso) {
    int n = 0;
    while (labor::svc1::fnGestDittaW32(2, n, percorso.c_str()) > 0)
        ++n;
    return n;
}

shell::ParametriShow parametriOpk(uint32_t finestraContenitore, int numeroDitte,
                                  const std::string& percorsoLista) {
    return {static_cast<int32_t>(finestraContenitore), false, std::string("OPK"),
            static_cast<int32_t>(numeroDitte), percorsoLista};
}

}  // namespace kal::desk_host
