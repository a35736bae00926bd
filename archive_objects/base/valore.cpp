#include "archive_objects/base/valore.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "archive_objects/base/errore.hpp"
#include "platform/core/codifiche.hpp"

namespace kal::archivi {

namespace {

bool campoTesto(const toolbox::RecordField& c) {
    return c.Tipo() == static_cast<int>(toolbox::TipoRecordField::Testo);
}
bool campoDecimale(const toolbox::RecordField& c) {
    return c.Tipo() == static_cast<int>(toolbox::TipoRecordField::Decimale) ||
           c.Tipo() == static_cast<int>(toolbox::TipoRecordField::Importo) || c.Tipo() == 8;
}

std::string testoDec(core::Dec d) {
    std::string t = d.testo(core::Dec::DECIMALI);
    if (t.find('.') != std::string::npos) {
        while (!t.empty() && t.back() == '0')
            t.pop_back();
        if (!t.empty() && t.back() == '.') t.pop_back();
    }
    return t;
}

}  // namespace

Valore leggiValore(const toolbox::RecordField& campo) {
    if (campoTesto(campo)) return Valore{campo.Valore()};
    if (campoDecimale(campo)) return Valore{campo.Decimale()};
    return Valore{static_cast<int32_t>(campo.Intero())};
}

void scriviValore(toolbox::RecordField& campo, const Valore& valore) {
    if (std::holds_alternative<std::monostate>(valore)) {
        campo.Svuota();
        return;
    }
    if (const auto* t = std::get_if<std::string>(&valore)) {
        std::string_view v = *t;
        if (campoTesto(campo) && static_cast<int>(v.size()) > campo.Lunghezza())
            v = v.substr(0, static_cast<std::size_t>(campo.Lunghezza()));
        if (!campo.ImpostaValore(v)) throw ErroreArchivio(ERR_DATI_NON_VALIDI);
        return;
    }
    bool ok = true;
    if (const auto* n = std::get_if<int32_t>(&valore)) {
        ok = campoTesto(campo) ? campo.ImpostaValore(std::to_string(*n)) : campo.ImpostaIntero(*n);
    } else if (const auto* d = std::get_if<core::Dec>(&valore)) {
        ok = campoTesto(campo)      ? campo.ImpostaValore(testoDec(*d))
             : campoDecimale(campo) ? campo.ImpostaDecimale(*d)
                                    : campo.ImpostaIntero(static_cast<long>(d->parteIntera()));
    }
    if (!ok) throw ErroreArchivio(ERR_DATI_NON_VALIDI);
}

std::string testoValore(const Valore& v) {
    if (const auto* t = std::get_if<std::string>(&v)) return *t;
    if (const auto* n = std::get_if<int32_t>(&v)) return std::to_string(*n);
    if (const auto* d = std::get_if<core::Dec>(&v)) return testoDec(*d);
    return {};
}

bool valoreVuoto(const Valore& v) {
    if (std::holds_alternative<std::monostate>(v)) return true;
    if (const auto* t = std::get_if<std::string>(&v)) return t->empty();
    return false;
}

std::string testoData(int32_t giorno) {
    const core::DataCivile d = core::dataDaNumero(giorno);
    if (d.anno == 0) return "00:00:00";
    return fmt::format("{:02d}/{:02d}/{:04d}", d.giorno, d.mese, d.anno);
}

int confrontaValori(const Valore& a, const Valore& b) {
    const bool numeroA = std::holds_alternative<int32_t>(a) || std::holds_alternative<core::Dec>(a);
    const bool numeroB = std::holds_alternative<int32_t>(b) || std::holds_alternative<core::Dec>(b);
    const auto comeDec = [](const Valore& v) {
        if (const auto* n = std::get_if<int32_t>(&v)) return core::Dec::daIntero(*n);
        if (const auto* d = std::get_if<core::Dec>(&v)) return *d;
        return core::Dec{};
    };
    const bool vuotoA = std::holds_alternative<std::monostate>(a);
    const bool vuotoB = std::holds_alternative<std::monostate>(b);
    if ((numeroA || vuotoA) && (numeroB || vuotoB) && !(vuotoA && vuotoB)) {
        const core::Dec x = comeDec(a), y = comeDec(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    const std::string x = testoValore(a), y = testoValore(b);
    const int c = x.compare(y);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace kal::archivi
