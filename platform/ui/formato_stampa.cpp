#include "platform/ui/formato_stampa.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>

#include <fmt/format.h>

#include "platform/core/codifiche.hpp"
#include "platform/core/cp1252.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/nomi.hpp"
#include "platform/descriptors/campi.hpp"

namespace kal::ui {

namespace {

// The words of a line: blanks separate them, double quotes hold a text with blanks.
std::optional<std::vector<std::string>> parole(std::string_view riga) {
    std::vector<std::string> esito;
    std::size_t i = 0;
    while (i < riga.size()) {
        if (std::isspace(static_cast<unsigned char>(riga[i]))) {
            ++i;
            continue;
        }
        if (riga[i] == '#' && esito.empty()) break;
        if (riga[i] == '"') {
            const std::size_t fine = riga.find('"', i + 1);
            if (fine == std::string_view::npos) return std::nullopt;
            esito.emplace_back(riga.substr(i + 1, fine - i - 1));
            i = fine + 1;
            continue;
        }
        std::size_t fine = i;
        while (fine < riga.size() && !std::isspace(static_cast<unsigned char>(riga[fine])))
            ++fine;
        esito.emplace_back(riga.substr(i, fine - i));
        i = fine;
    }
    return esito;
}

std::optional<int> numero(const std::string& testo) {
    int valore = 0;
    const auto [fine, ec] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    if (ec != std::errc() || fine != testo.data() + testo.size() || valore < 0) return std::nullopt;
    return valore;
}

std::optional<StileTesto> stile(const std::string& testo) {
    StileTesto s;
    std::size_t cifre = 0;
    while (cifre < testo.size() && std::isdigit(static_cast<unsigned char>(testo[cifre])))
        ++cifre;
    const auto punti = numero(testo.substr(0, cifre));
    if (!punti || *punti < 4 || *punti > 40) return std::nullopt;
    s.punti = *punti;
    for (char c : testo.substr(cifre)) {
        if (c == 'G')
            s.grassetto = true;
        else if (c == 'D')
            s.allineamento = Allineamento::Destra;
        else if (c == 'C')
            s.allineamento = Allineamento::Centro;
        else
            return std::nullopt;
    }
    return s;
}

using core::stessoNome;

DefinizioneRecord* cercaRecord(FormatoStampa& f, std::string_view nome) {
    for (DefinizioneRecord& r : f.record)
        if (stessoNome(r.nome, nome)) return &r;
    return nullptr;
}

// The field of a record file by name, searched in its layouts in order.
// A field by name; "NAME[n]" is the n-th (from 1) occurrence of a repeated field.
bool trovaCampo(const DefinizioneRecord& r, std::string_view nome, VoceArea& voce) {
    int occorrenza = 0;
    if (const auto aperta = nome.find('[');
        aperta != std::string_view::npos && nome.back() == ']') {
        const auto n = numero(std::string(nome.substr(aperta + 1, nome.size() - aperta - 2)));
        if (!n || *n < 1) return false;
        occorrenza = *n - 1;
        nome = nome.substr(0, aperta);
    }
    for (const StratoRecord& s : r.strati)
        for (const pds::Campo& c : s.tracciato->campi)
            if (c.nome == nome) {
                if (occorrenza >= std::max(static_cast<int>(c.ripetizioni), 1)) return false;
                voce.campo = &c;
                voce.base = s.base + c.offsetDi(occorrenza) - c.offset;
                return true;
            }
    return false;
}

// Reads the position and size words 1 to 4 of a TESTO, CAMPO or LINEA line.
bool posizione(const std::vector<std::string>& p, VoceArea& v, bool conAltezza) {
    const auto x = numero(p[1]), y = numero(p[2]), l = numero(p[3]);
    if (!x || !y || !l) return false;
    v.x = *x;
    v.y = *y;
    v.larghezza = *l;
    if (conAltezza) {
        const auto a = numero(p[4]);
        if (!a) return false;
        v.altezza = *a;
    }
    return true;
}

std::string rigaErrata(const std::string& percorso, int riga, std::string_view motivo) {
    return fmt::format("{}, riga {}: {}", percorso, riga, motivo);
}

// The value's digits with thousands separated by ".", the decimals after ",".
std::string conSeparatori(const std::string& testo, bool migliaia) {
    std::string_view resto = testo;
    std::string risultato;
    if (!resto.empty() && resto.front() == '-') {
        risultato.push_back('-');
        resto.remove_prefix(1);
    }
    const auto punto = resto.find('.');
    const std::string_view intera = resto.substr(0, punto);
    // Digits appended one by one, a "." before each group of three that has digits before it.
    for (std::size_t i = 0; i < intera.size(); ++i) {
        if (migliaia && i > 0 && (intera.size() - i) % 3 == 0) risultato.push_back('.');
        risultato.push_back(intera[i]);
    }
    if (punto != std::string_view::npos) {
        risultato.push_back(',');
        risultato.append(resto.substr(punto + 1));
    }
    return risultato;
}

std::string numeroConMaschera(core::Dec valore, std::string_view maschera, int decimaliSenza,
                              bool migliaiaSenza) {
    int decimali = decimaliSenza;
    bool migliaia = migliaiaSenza, biancoSeZero = false;
    if (!maschera.empty()) {
        const auto virgola = maschera.find(',');
        decimali =
            virgola == std::string_view::npos ? 0 : static_cast<int>(maschera.size() - virgola - 1);
        migliaia = maschera.find('.') != std::string_view::npos;
        const std::string_view intera = maschera.substr(0, virgola);
        biancoSeZero = !intera.empty() && intera.back() == '#';
    }
    if (biancoSeZero && valore.zero()) return {};
    return conSeparatori(valore.testo(decimali), migliaia);
}

std::string dataConMaschera(int32_t giorno, std::string_view maschera) {
    if (giorno <= 0) return {};
    const core::DataCivile d = core::dataDaNumero(giorno);
    if (maschera == "AAAA") return fmt::format("{:04}", d.anno);
    if (maschera == "MM/AAAA") return fmt::format("{:02}/{:04}", d.mese, d.anno);
    return fmt::format("{:02}/{:02}/{:04}", d.giorno, d.mese, d.anno);
}

}  // namespace

std::string fnValoreCampoStampa(const char* record, int lunghezzaRecord, const pds::Campo& campo,
                                int base, std::string_view maschera) {
    if (base + campo.offset + campo.lunghezza > lunghezzaRecord) return {};
    const char* dati = record + base;
    switch (campo.tipo) {
        case pds::TipoCampo::Testo: {
            std::string_view t = pds::testo(dati, campo);
            while (!t.empty() && (t.back() == ' ' || t.back() == '\0'))
                t.remove_suffix(1);
            if (const auto nul = t.find('\0'); nul != std::string_view::npos) t = t.substr(0, nul);
            return core::cp1252AUtf8(t);
        }
        case pds::TipoCampo::Intero:
        case pds::TipoCampo::Long:
            return numeroConMaschera(core::Dec::daIntero(pds::intero(dati, campo)), maschera, 0,
                                     false);
        case pds::TipoCampo::Decimale:
            return numeroConMaschera(pds::dec(dati, campo), maschera, 2, true);
        case pds::TipoCampo::Data:
            return dataConMaschera(pds::data(dati, campo), maschera);
    }
    return {};
}

std::optional<FormatoStampa> fnLeggiFormatoStampa(const std::string& percorso,
                                                  std::string& errore) {
    std::ifstream in(percorso);
    if (!in) {
        errore = percorso + ": file non trovato";
        return std::nullopt;
    }
    FormatoStampa f;
    f.percorso = percorso;
    std::string testo;
    int n = 0;
    while (std::getline(in, testo)) {
        ++n;
        if (!testo.empty() && testo.back() == '\r') testo.pop_back();
        const auto p = parole(testo);
        if (!p) {
            errore = rigaErrata(percorso, n, "virgolette non chiuse");
            return std::nullopt;
        }
        if (p->empty()) continue;
        const std::string& d = (*p)[0];
        const std::size_t np = p->size();
        auto errata = [&](std::string_view motivo) {
            errore = rigaErrata(percorso, n, motivo);
            return std::nullopt;
        };
        if (d == "PAGINA") {
            if (np != 7) return errata("PAGINA vuole sei misure");
            int m[6];
            for (int i = 0; i < 6; ++i) {
                const auto v = numero((*p)[static_cast<std::size_t>(i + 1)]);
                if (!v) return errata("misura non valida");
                m[i] = *v;
            }
            f.pagina = {m[0], m[1], m[2], m[3], m[4], m[5]};
            if (f.pagina.sinistro + f.pagina.destro >= f.pagina.larghezza ||
                f.pagina.superiore + f.pagina.inferiore >= f.pagina.altezza)
                return errata("margini piu' grandi della pagina");
        } else if (d == "SEZIONI") {
            if (np != 2) return errata("SEZIONI vuole un nome");
            f.fileSezioni = (*p)[1];
        } else if (d == "RECORD" || d == "STRATO") {
            const bool strato = d == "STRATO";
            if (np != (strato ? 4u : 3u)) return errata("numero di parole errato");
            const pds::Tracciato* t = pds::trovaTracciato((*p)[2]);
            if (t == nullptr) return errata("tracciato sconosciuto: " + (*p)[2]);
            int base = 0;
            if (strato) {
                const auto b = numero((*p)[3]);
                if (!b) return errata("posizione non valida");
                base = *b;
            }
            DefinizioneRecord* r = cercaRecord(f, (*p)[1]);
            if (strato != (r != nullptr))
                return errata(strato ? "STRATO di un RECORD non dichiarato" : "RECORD ripetuto");
            if (r == nullptr) {
                f.record.push_back({(*p)[1], t->lunghezza, {}});
                r = &f.record.back();
            }
            if (base + t->lunghezza > r->lunghezza) return errata("strato oltre il record");
            r->strati.push_back({t, base});
        } else if (d == "AREA") {
            if (np != 4 && !(np == 6 && (*p)[4] == "UNAVOLTA"))
                return errata("AREA vuole nome, tipo e altezza");
            const auto tipo = numero((*p)[2]), altezza = numero((*p)[3]);
            if (!tipo || *tipo < 2 || *tipo > 5 || !altezza) return errata("tipo o altezza");
            std::string unaVolta;
            if (np == 6) {
                if (cercaRecord(f, (*p)[5]) == nullptr)
                    return errata("UNAVOLTA di un RECORD non dichiarato: " + (*p)[5]);
                unaVolta = (*p)[5];
            }
            f.aree.push_back({(*p)[1], *tipo, *altezza, {}, std::move(unaVolta)});
        } else if (d == "TESTO" || d == "CAMPO" || d == "LINEA") {
            if (f.aree.empty()) return errata("voce fuori da un'area");
            VoceArea v;
            if (d == "LINEA") {
                if (np != 4 || !posizione(*p, v, false)) return errata("LINEA x y larghezza");
                v.tipo = TipoVoce::Linea;
            } else {
                if (np < 7 || !posizione(*p, v, true)) return errata("posizione non valida");
                const auto s = stile((*p)[5]);
                if (!s) return errata("stile non valido: " + (*p)[5]);
                v.stile = *s;
                const std::string& sorgente = (*p)[6];
                if (d == "TESTO") {
                    if (np != 7) return errata("TESTO vuole un testo");
                    v.testo = sorgente;
                } else if (sorgente == "#PAGINA") {
                    v.tipo = TipoVoce::NumeroPagina;
                } else if (!sorgente.empty() && sorgente[0] == '@') {
                    v.tipo = TipoVoce::CampoLavoro;
                    v.testo = sorgente.substr(1);
                    // A job field may start from a record field's value.
                    if (np == 8) {
                        const std::string& origine = (*p)[7];
                        const auto duePunti = origine.find(':');
                        const DefinizioneRecord* r =
                            duePunti == std::string::npos
                                ? nullptr
                                : cercaRecord(f, origine.substr(0, duePunti));
                        if (r == nullptr) return errata("file record non dichiarato: " + origine);
                        v.fileRecord = origine.substr(0, duePunti);
                        if (!trovaCampo(*r, origine.substr(duePunti + 1), v))
                            return errata("campo sconosciuto: " + origine);
                    } else if (np > 8) {
                        return errata("un campo del job vuole al piu' un campo di origine");
                    }
                } else {
                    const auto duePunti = sorgente.find(':');
                    if (duePunti == std::string::npos) return errata("campo senza file record");
                    v.tipo = TipoVoce::Campo;
                    v.fileRecord = sorgente.substr(0, duePunti);
                    const DefinizioneRecord* r = cercaRecord(f, v.fileRecord);
                    if (r == nullptr) return errata("file record non dichiarato: " + v.fileRecord);
                    if (!trovaCampo(*r, sorgente.substr(duePunti + 1), v))
                        return errata("campo sconosciuto: " + sorgente);
                }
                if (d == "CAMPO" && v.tipo != TipoVoce::CampoLavoro) {
                    if (np > 9) return errata("troppe maschere");
                    if (np > 7) v.maschera = (*p)[7];
                    if (np > 8) v.mascheraSecondaria = (*p)[8];
                }
            }
            f.aree.back().voci.push_back(std::move(v));
        } else {
            return errata("direttiva sconosciuta: " + d);
        }
    }
    return f;
}

}  // namespace kal::ui
