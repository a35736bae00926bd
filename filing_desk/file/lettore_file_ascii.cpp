#include "filing_desk/file/lettore_file_ascii.hpp"

#include <algorithm>
#include <sstream>

#include "platform/core/codifiche.hpp"

namespace kal::desk::file_ascii {

namespace {

// The longest layout: nothing past it is ever read.
constexpr std::size_t LUNGHEZZA_MASSIMA = riga_ind::tracciato.lunghezza;

constexpr std::string_view MOTIVO_OBBLIGATORIO = "campo obbligatorio";
constexpr std::string_view MOTIVO_CARATTERI = "contiene caratteri non ammessi";
constexpr std::string_view MOTIVO_NON_VALIDO = "valore non valido";
constexpr std::string_view MOTIVO_IMPORTO = "importo non numerico, letto come 0";

bool vuoto(std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return c == ' '; });
}

std::string_view ridotto(std::string_view t) {
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

bool cifra(char c) {
    return c >= '0' && c <= '9';
}

// A byte that no tax code or position number may hold: the keys travel through the engine as
// texts ended by NUL, and a control character would end or garble them.
bool carattereDiControllo(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

const TracciatoRiga* tracciatoDi(GenereRiga genere) {
    switch (genere) {
        case GenereRiga::Mittente:
            return &riga_mit::tracciato;
        case GenereRiga::Azienda:
            return &riga_azi::tracciato;
        case GenereRiga::Lavoratore:
            return &riga_ind::tracciato;
        default:
            return nullptr;
    }
}

RigaFile impagina(GenereRiga genere, int numero, std::string_view grezza) {
    RigaFile r{genere, numero, {}};
    const TracciatoRiga* t = tracciatoDi(genere);
    if (t == nullptr) return r;
    const auto lunghezza = static_cast<std::size_t>(t->lunghezza);
    r.immagine.assign(grezza.substr(0, std::min(grezza.size(), lunghezza)));
    r.immagine.resize(lunghezza, ' ');
    for (const CampoRiga& c : t->campi) {
        if (c.lettura != Lettura::Maiuscolo) continue;
        for (std::size_t i = c.offset; i < std::size_t(c.offset) + c.lunghezza; ++i) {
            char& ch = r.immagine[i];
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        }
    }
    return r;
}

// A key field that must name someone: not blank, no control character.
std::string_view difettoChiave(const RigaFile& r, const CampoRiga& c, bool obbligatorio) {
    const std::string_view v = testo(r, c);
    if (std::any_of(v.begin(), v.end(), carattereDiControllo)) return MOTIVO_CARATTERI;
    if (obbligatorio && vuoto(v)) return MOTIVO_OBBLIGATORIO;
    return {};
}

// Why a company line cannot make a company; empty when it can.
Segnalazione difettoAzienda(const RigaFile& r) {
    const std::string_view d = difettoChiave(r, riga_azi::CFAZIENDA, true);
    if (d.empty()) return {};
    return {r.numero, std::string(riga_azi::CFAZIENDA.nome), std::string(d)};
}

// Why a worker line cannot make a worker's declaration; empty when it can. A declaration month
// that does not exist would be written under a period no run reads.
Segnalazione difettoLavoratore(const RigaFile& r) {
    if (auto d = difettoChiave(r, riga_ind::CFLAVORATORE, true); !d.empty())
        return {r.numero, std::string(riga_ind::CFLAVORATORE.nome), std::string(d)};
    if (auto d = difettoChiave(r, riga_ind::MATRICOLA, false); !d.empty())
        return {r.numero, std::string(riga_ind::MATRICOLA.nome), std::string(d)};
    if (intero(r, riga_ind::ANNODENUNCIA) < 1900)
        return {r.numero, std::string(riga_ind::ANNODENUNCIA.nome), std::string(MOTIVO_NON_VALIDO)};
    const int mese = intero(r, riga_ind::MESEDENUNCIA);
    if (mese < 1 || mese > 12)
        return {r.numero, std::string(riga_ind::MESEDENUNCIA.nome), std::string(MOTIVO_NON_VALIDO)};
    return {};
}

void avvisiImporti(const RigaFile& r, std::vector<Segnalazione>& avvisi) {
    for (const CampoRiga& c : tracciatoDi(r.genere)->campi) {
        if (c.lettura == Lettura::Importo && !importoDaTesto(testo(r, c)))
            avvisi.push_back({r.numero, std::string(c.nome), std::string(MOTIVO_IMPORTO)});
    }
}

// Reads the next line into `riga`, keeping at most LUNGHEZZA_MASSIMA bytes of it; false at the
// end of the file with nothing read.
bool prossimaRiga(std::streambuf& sorgente, std::string& riga) {
    riga.clear();
    std::size_t letti = 0;
    bool ultimoCr = false;
    for (;;) {
        const auto c = sorgente.sbumpc();
        if (c == std::char_traits<char>::eof()) return letti > 0;
        const char ch = std::char_traits<char>::to_char_type(c);
        if (ch == '\n') {
            if (ultimoCr && letti == riga.size()) riga.pop_back();
            return true;
        }
        ++letti;
        ultimoCr = ch == '\r';
        if (riga.size() < LUNGHEZZA_MASSIMA) riga.push_back(ch);
    }
}

}  // namespace

GenereRiga genereRiga(std::string_view riga) {
    if (riga.substr(0, 7) == "AZI_END") return GenereRiga::FineAzienda;
    const std::string_view id = riga.substr(0, 4);
    if (id == "MIT_") return GenereRiga::Mittente;
    if (id == "AZI_") return GenereRiga::Azienda;
    if (id == "IND_") return GenereRiga::Lavoratore;
    return GenereRiga::Ignota;
}

std::string_view testo(const RigaFile& riga, const CampoRiga& campo) {
    return std::string_view(riga.immagine).substr(campo.offset, campo.lunghezza);
}

std::string_view testoRidotto(const RigaFile& riga, const CampoRiga& campo) {
    return ridotto(testo(riga, campo));
}

int interoDaTesto(std::string_view caratteri) {
    std::string_view t = ridotto(caratteri);
    if (t.empty()) return 0;
    bool negativo = false;
    if (t.front() == '-' || t.front() == '+') {
        negativo = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty() || !std::all_of(t.begin(), t.end(), cifra)) return 0;
    long long v = 0;
    for (char c : t) {
        v = v * 10 + (c - '0');
        if (v > 2147483647LL) return 0;
    }
    return static_cast<int>(negativo ? -v : v);
}

std::optional<core::Dec> importoDaTesto(std::string_view caratteri) {
    std::string_view t = ridotto(caratteri);
    if (t.empty()) return core::Dec{};
    std::string numero;
    if (t.front() == '-' || t.front() == '+') {
        if (t.front() == '-') numero.push_back('-');
        t.remove_prefix(1);
    }
    bool virgola = false;
    bool cifre = false;
    for (char c : t) {
        if (cifra(c)) {
            cifre = true;
            numero.push_back(c);
        } else if (c == ',' && !virgola) {
            virgola = true;
            numero.push_back('.');
        } else {
            return std::nullopt;
        }
    }
    if (!cifre) return std::nullopt;
    return core::Dec::daTesto(numero);
}

core::Dec numeroDaTesto(std::string_view caratteri) {
    std::string numero;
    bool punto = false;
    bool inizio = true;
    for (char c : caratteri) {
        if (c == ' ') continue;
        if (inizio && (c == '-' || c == '+')) {
            if (c == '-') numero.push_back('-');
        } else if (cifra(c)) {
            numero.push_back(c);
        } else if (c == '.' && !punto) {
            punto = true;
            numero.push_back('.');
        } else {
            break;
        }
        inizio = false;
    }
    if (!std::any_of(numero.begin(), numero.end(), cifra)) return core::Dec{};
    if (numero.back() == '.') numero.pop_back();
    return core::Dec::daTesto(numero).value_or(core::Dec{});
}

int32_t dataDaTesto(std::string_view caratteri) {
    if (caratteri.size() < 8 || vuoto(caratteri)) return 0;
    const long long giorno = numeroDaTesto(caratteri.substr(0, 2)).parteIntera();
    const long long mese = numeroDaTesto(caratteri.substr(2, 2)).parteIntera();
    const long long anno = numeroDaTesto(caratteri.substr(4, 4)).parteIntera();
    if (anno < 1900 || !core::dataValida(int(anno), int(mese), int(giorno))) return 0;
    return core::numeroGiorno(int(anno), int(mese), int(giorno));
}

int intero(const RigaFile& riga, const CampoRiga& campo) {
    return interoDaTesto(testo(riga, campo));
}

core::Dec importo(const RigaFile& riga, const CampoRiga& campo) {
    return importoDaTesto(testo(riga, campo)).value_or(core::Dec{});
}

core::Dec numero(const RigaFile& riga, const CampoRiga& campo) {
    return numeroDaTesto(testo(riga, campo));
}

int32_t data(const RigaFile& riga, const CampoRiga& campo) {
    return dataDaTesto(testo(riga, campo));
}

std::string testoSegnalazione(const Segnalazione& s) {
    return "Riga " + std::to_string(s.riga) + ": " + s.campo + ": " + s.motivo;
}

FileAscii fnLeggiFileAscii(std::istream& file) {
    FileAscii esito;
    std::streambuf* sorgente = file.rdbuf();
    if (sorgente == nullptr) return esito;
    // The company open: none, one being read, or one refused whose lines are refused with it.
    enum class Stato { Fuori, Aperta, Scartata } stato = Stato::Fuori;
    int rigaAziendaScartata = 0;
    std::string grezza;
    while (prossimaRiga(*sorgente, grezza)) {
        const int n = ++esito.righe;
        std::string_view riga = grezza;
        if (n == 1 && riga.substr(0, 3) == "\xEF\xBB\xBF") riga.remove_prefix(3);
        const GenereRiga genere = genereRiga(riga);
        if (stato == Stato::Fuori) {
            if (genere == GenereRiga::Mittente) {
                esito.mittenti.push_back(impagina(genere, n, riga));
            } else if (genere == GenereRiga::Azienda) {
                RigaFile r = impagina(genere, n, riga);
                Segnalazione d = difettoAzienda(r);
                if (d.riga != 0) {
                    esito.scarti.push_back(std::move(d));
                    stato = Stato::Scartata;
                    rigaAziendaScartata = n;
                } else {
                    esito.aziende.push_back({std::move(r), {}});
                    stato = Stato::Aperta;
                }
            }
            continue;
        }
        if (genere == GenereRiga::FineAzienda) {
            stato = Stato::Fuori;
        } else if (genere == GenereRiga::Lavoratore && stato == Stato::Scartata) {
            esito.scarti.push_back(
                {n, std::string(riga_azi::CFAZIENDA.nome),
                 "azienda della riga " + std::to_string(rigaAziendaScartata) + " non importata"});
        } else if (genere == GenereRiga::Lavoratore) {
            RigaFile r = impagina(genere, n, riga);
            Segnalazione d = difettoLavoratore(r);
            if (d.riga != 0) {
                esito.scarti.push_back(std::move(d));
                continue;
            }
            avvisiImporti(r, esito.avvisi);
            esito.aziende.back().lavoratori.push_back(std::move(r));
        }
    }
    return esito;
}

FileAscii fnLeggiFileAscii(std::string_view contenuto) {
    std::istringstream flusso{std::string(contenuto)};
    return fnLeggiFileAscii(flusso);
}

}  // namespace kal::desk::file_ascii
