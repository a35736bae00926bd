/*
 * Turns the value of a record field into the text a control shows. The kind and decimals given to
 * testoCampo are meant to come from tipoVisto and decimaliVisti, which let a decimal field under a
 * text control read as an amount.
 */
#include "platform/ui/testo_campo.hpp"

#include <cstdio>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/toolbox/campo_record.hpp"

namespace kal::ui {

namespace {

bool decimale(const toolbox::RecordField& f) {
    return f.Tipo() == static_cast<int>(toolbox::TipoRecordField::Decimale) ||
           f.Tipo() == static_cast<int>(toolbox::TipoRecordField::Importo);
}

}  // namespace

int tipoVisto(int tipo, const toolbox::RecordField& f) {
    return tipo == 0 && decimale(f) ? TIPO_CONTROLLO_IMPORTO : tipo;
}

int decimaliVisti(int tipo, int decimali, const toolbox::RecordField& f) {
    if (tipo != 0 || !decimale(f) || f.Decimali() >= core::Dec::DECIMALI) return decimali;
    return f.Decimali();
}

std::string testoCampo(const toolbox::RecordField& f, int tipo, int decimali) {
    if (tipo == TIPO_CONTROLLO_DATA) {
        const core::DataCivile d = core::dataDaNumero(static_cast<int32_t>(f.Intero()));
        // A day number that converts to year 0 is no date, and shows as nothing.
        if (d.anno == 0) return {};
        char testo[16];
        std::snprintf(testo, sizeof testo, "%02d/%02d/%04d", d.giorno, d.mese, d.anno);
        return testo;
    }
    const bool numero = tipo == TIPO_CONTROLLO_NUMERO || tipo == TIPO_CONTROLLO_IMPORTO;
    if (numero && f.Decimali() > 0) {
        const core::Dec v = f.Decimale();
        if (decimali < 0) decimali = 0;
        // Rounding is used only when it loses nothing: with two decimals 1850 gives 1850.00, but
        // 12.345 differs from its rounding and goes on to the full text.
        if (v.arrotondato(decimali) == v) return v.testo(decimali);
        std::string t = v.testo(f.Decimali());
        while (t.back() == '0')
            t.pop_back();
        return t;
    }
    return f.Valore();
}

}  // namespace kal::ui
