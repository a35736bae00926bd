#pragma once
// What any bytes read as a fixed-width declaration file must give: one line counted per line end
// (and one for a last line without it), every kept line laid out at its layout's length, the
// keys of every kept company and worker readable (upper case, no control character, not blank),
// every worker's month a real month, the refused lines in file order, and every field's value
// readable under every rule. An empty answer means the reading held; otherwise what broke.

#include <algorithm>
#include <string>
#include <string_view>

#include "filing_desk/file/lettore_file_ascii.hpp"

namespace kal::desk::testing {

inline std::string difettoLetturaFileAscii(std::string_view contenuto) {
    using namespace file_ascii;
    const FileAscii f = fnLeggiFileAscii(contenuto);
    const auto fineRighe = std::count(contenuto.begin(), contenuto.end(), '\n');
    const bool codaSenzaFine = !contenuto.empty() && contenuto.back() != '\n';
    if (f.righe != fineRighe + (codaSenzaFine ? 1 : 0)) return "righe contate";

    auto chiaveLeggibile = [](const RigaFile& r, const CampoRiga& c) {
        const std::string_view v = testo(r, c);
        return std::none_of(v.begin(), v.end(),
                            [](char ch) {
                                const auto b = static_cast<unsigned char>(ch);
                                return b < 0x20 || b == 0x7F || (ch >= 'a' && ch <= 'z');
                            }) &&
               v.find_first_not_of(' ') != std::string_view::npos;
    };
    auto rigaIntera = [&](const RigaFile& r, const TracciatoRiga& t) {
        if (r.numero < 1 || r.numero > f.righe) return false;
        if (r.immagine.size() != std::size_t(t.lunghezza)) return false;
        for (const CampoRiga& c : t.campi) {
            (void)intero(r, c), (void)importo(r, c), (void)numero(r, c), (void)data(r, c);
            if (testo(r, c).size() != c.lunghezza) return false;
        }
        return true;
    };
    for (const RigaFile& m : f.mittenti)
        if (m.genere != GenereRiga::Mittente || !rigaIntera(m, riga_mit::tracciato))
            return "riga mittente";
    int ultima = 0;
    for (const AziendaFile& a : f.aziende) {
        if (!rigaIntera(a.riga, riga_azi::tracciato) ||
            !chiaveLeggibile(a.riga, riga_azi::CFAZIENDA))
            return "riga azienda " + std::to_string(a.riga.numero);
        if (a.riga.numero <= ultima) return "ordine delle aziende";
        ultima = a.riga.numero;
        for (const RigaFile& l : a.lavoratori) {
            if (!rigaIntera(l, riga_ind::tracciato) || !chiaveLeggibile(l, riga_ind::CFLAVORATORE))
                return "riga lavoratore " + std::to_string(l.numero);
            const int mese = intero(l, riga_ind::MESEDENUNCIA);
            if (mese < 1 || mese > 12) return "mese della riga " + std::to_string(l.numero);
            if (l.numero <= ultima) return "ordine dei lavoratori";
            ultima = l.numero;
        }
    }
    int precedente = 0;
    for (const Segnalazione& s : f.scarti) {
        if (s.riga <= precedente || s.riga > f.righe || s.campo.empty()) return "scarti";
        precedente = s.riga;
    }
    return {};
}

}  // namespace kal::desk::testing
