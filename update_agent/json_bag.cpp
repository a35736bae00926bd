#include "update_agent/json_bag.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kal::update {

namespace {

[[noreturn]] void errore(int numero, const std::string& descrizione) {
    throw ErroreJsonBag(numero, descrizione);
}

// UTF-8 into UTF-16 code units; a byte that starts no valid sequence stands for itself (as
// U+FFFD would hide what the text held).
std::u16string inUtf16(std::string_view s) {
    std::u16string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        std::size_t n = 1;
        if (c >= 0xF0 && i + 3 < s.size()) {
            cp = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
                 ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
            n = 4;
        } else if (c >= 0xE0 && i + 2 < s.size()) {
            cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            n = 3;
        } else if (c >= 0xC0 && i + 1 < s.size()) {
            cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            n = 2;
        }
        i += n;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            r.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            r.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            r.push_back(static_cast<char16_t>(cp));
        }
    }
    return r;
}

void aggiungiUtf8(std::string& r, char32_t cp) {
    if (cp < 0x80) {
        r.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        r.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        r.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        r.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        r.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        r.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        r.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string inUtf8(std::u16string_view s) {
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
            s[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        aggiungiUtf8(r, cp);
    }
    return r;
}

// The code units written as \u and four upper-case hexadecimal digits.
bool daEscape(char16_t u) {
    return u <= 0x1F || (u >= 0x7F && u <= 0x9F) || u == 0x034F || (u >= 0x200B && u <= 0x200F) ||
           (u >= 0x2028 && u <= 0x202E) || u == 0x2060 || (u >= 0xFE01 && u <= 0xFE0F) ||
           u == 0xFEFF || u == 0xFFFD || (u >= 0xD800 && u <= 0xDFFF);
}

std::string stringaJson(std::string_view testo) {
    const std::u16string unita = inUtf16(testo);
    std::string r;
    r.reserve(testo.size() + testo.size() / 2 + 2);
    r.push_back('"');
    std::u16string normali;  // a run of code units written as they are
    auto svuota = [&] {
        r += inUtf8(normali);
        normali.clear();
    };
    for (char16_t u : unita) {
        const char* breve = nullptr;
        switch (u) {
            case u'"':
                breve = "\\\"";
                break;
            case u'\\':
                breve = "\\\\";
                break;
            case 0x08:
                breve = "\\b";
                break;
            case 0x0C:
                breve = "\\f";
                break;
            case 0x0A:
                breve = "\\n";
                break;
            case 0x0D:
                breve = "\\r";
                break;
            case 0x09:
                breve = "\\t";
                break;
            default:
                break;
        }
        if (breve != nullptr) {
            svuota();
            r += breve;
        } else if (daEscape(u)) {
            svuota();
            r += fmt::format("\\u{:04X}", static_cast<unsigned>(u));
        } else {
            normali.push_back(u);
        }
    }
    svuota();
    r.push_back('"');
    return r;
}

std::string numeroInTesto(double v) {
    // The shortest text that reads back to the same value, in the invariant form.
    char buffer[64];
    const auto [fine, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    std::string r(buffer, ec == std::errc{} ? fine : buffer);
    std::transform(r.begin(), r.end(), r.begin(), [](char c) { return c == 'E' ? 'e' : c; });
    return r;
}

}  // namespace

class ScrittoreJson {
  public:
    explicit ScrittoreJson(bool spazi) : spazi_(spazi) {}

    void scrivi(const JsonValore& v, const std::string* nome, int livello) {
        const std::string rientro =
            spazi_ ? std::string(static_cast<std::size_t>(4 * livello), ' ') : std::string();
        if (nome != nullptr) {
            out_ += rientro;
            out_ += stringaJson(*nome);
            out_ += ':';
        } else {
            out_ += rientro;
        }
        const std::string nomeMessaggio = nome != nullptr ? *nome : std::string();
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, JsonVuoto> || std::is_same_v<T, JsonNull>) {
                    out_ += "null";
                } else if constexpr (std::is_same_v<T, bool>) {
                    out_ += x ? "true" : "false";
                } else if constexpr (std::is_same_v<T, std::int16_t> ||
                                     std::is_same_v<T, std::int32_t>) {
                    out_ += std::to_string(x);
                } else if constexpr (std::is_same_v<T, double>) {
                    if (!std::isfinite(x))
                        errore(51, nomeMessaggio + ", value " + std::to_string(x) +
                                       " failed to serialize");
                    out_ += numeroInTesto(x);
                } else if constexpr (std::is_same_v<T, JsonDecimale>) {
                    out_ += x.testo;
                } else if constexpr (std::is_same_v<T, std::string>) {
                    out_ += stringaJson(x);
                } else if constexpr (std::is_same_v<T, std::shared_ptr<JsonBag>>) {
                    scriviBag(*x, livello);
                } else {
                    errore(51, nomeMessaggio +
                                   ", unknown/unsupported type = " + std::to_string(x.tipo));
                }
            },
            v);
    }

    std::string risultato() { return std::move(out_); }

  private:
    void scriviBag(const JsonBag& b, int livello) {
        const char apre = b.isArray_ ? '[' : '{';
        const char chiude = b.isArray_ ? ']' : '}';
        out_ += apre;
        if (b.valori_.empty()) {
            out_ += chiude;
            return;
        }
        if (spazi_) out_ += "\r\n";
        for (std::size_t i = 0; i < b.valori_.size(); ++i) {
            scrivi(b.valori_[i], b.isArray_ ? nullptr : &b.nomi_[i], livello + 1);
            out_ += ',';
            if (spazi_) out_ += "\r\n";
        }
        if (spazi_) {
            out_.resize(out_.size() - 3);
            out_ += "\r\n";
            out_ += std::string(static_cast<std::size_t>(4 * livello), ' ');
            out_ += chiude;
        } else {
            out_.back() = chiude;
        }
    }

    bool spazi_;
    std::string out_;
};

class LettoreJson {
  public:
    explicit LettoreJson(std::string_view testo) : t_(inUtf16(testo)) {}

    void leggiRadice(JsonBag& bag) {
        salta();
        const char16_t c = car();
        if (c == u'{') {
            ++pos_;
            leggiOggetto(bag);
        } else if (c == u'[') {
            ++pos_;
            leggiArray(bag);
        } else {
            fallisce("Expected either { or [ at character " + std::to_string(pos_ + 1));
        }
    }

  private:
    [[noreturn]] void fallisce(const std::string& testo, int numero = 13) { errore(numero, testo); }
    char16_t car() const { return pos_ < t_.size() ? t_[pos_] : char16_t{0}; }
    bool finito() const { return pos_ >= t_.size(); }
    void salta() {
        while (!finito() &&
               (t_[pos_] == u'\t' || t_[pos_] == u'\n' || t_[pos_] == u'\r' || t_[pos_] == u' '))
            ++pos_;
    }

    void leggiOggetto(JsonBag& bag) {
        bool primo = true;
        for (;;) {
            salta();
            if (finito()) fallisce("Expected , or } at character " + std::to_string(pos_ + 1));
            const char16_t c = t_[pos_++];
            if (c == u'"') {
                std::string nome = leggiStringa();
                salta();
                if (car() != u':') fallisce("Expected : at character " + std::to_string(pos_ + 1));
                ++pos_;
                JsonValore v = leggiValore(bag.decimalMode_);
                bag.Item(nome, std::move(v));
                primo = false;
            } else if (c == u',') {
                if (primo)
                    fallisce("Found \",\" before first item at character " + std::to_string(pos_));
            } else if (c == u'}') {
                return;
            } else {
                fallisce("Expected , or } at character " + std::to_string(pos_));
            }
        }
    }

    void leggiArray(JsonBag& bag) {
        bag.isArray_ = true;
        bag.nomi_.clear();
        for (;;) {
            salta();
            if (finito()) fallisce("Bad value at character " + std::to_string(pos_ + 1));
            if (car() == u',') {
                ++pos_;
            } else if (car() == u']') {
                ++pos_;
                return;
            } else {
                bag.Aggiungi(leggiValore(bag.decimalMode_));
            }
        }
    }

    bool parola(std::u16string_view p) {
        if (t_.size() - pos_ < p.size()) return false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            char16_t c = t_[pos_ + i];
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
            if (c != p[i]) return false;
        }
        pos_ += p.size();
        return true;
    }

    JsonValore leggiValore(bool decimale) {
        salta();
        const char16_t c = car();
        if (c == u'"') {
            ++pos_;
            return leggiStringa();
        }
        if (c == u'{' || c == u'[') {
            ++pos_;
            auto figlio = std::make_shared<JsonBag>();
            figlio->decimalMode_ = decimale;
            if (c == u'{')
                leggiOggetto(*figlio);
            else
                leggiArray(*figlio);
            return figlio;
        }
        if (c == u'-' || (c >= u'0' && c <= u'9')) return leggiNumero(decimale);
        if (parola(u"null")) return JsonNull{};
        if (parola(u"true")) return true;
        if (parola(u"false")) return false;
        fallisce("Bad value at character " + std::to_string(pos_ + 1));
    }

    std::string leggiStringa() {
        std::u16string r;
        for (;;) {
            if (finito()) fallisce("Expected \" at character " + std::to_string(t_.size() + 1));
            const char16_t c = t_[pos_];
            if (c == u'"') {
                ++pos_;
                return inUtf8(r);
            }
            if (c <= 0x1F) fallisce("Invalid string character at " + std::to_string(pos_ + 1));
            if (c != u'\\') {
                r.push_back(c);
                ++pos_;
                continue;
            }
            ++pos_;
            const std::size_t posEscape = pos_ + 1;
            if (finito())
                fallisce("Bad string character escape at character " + std::to_string(posEscape));
            char16_t e = t_[pos_++];
            if (e >= u'A' && e <= u'Z') e = static_cast<char16_t>(e - u'A' + u'a');
            switch (e) {
                case u'"':
                case u'\\':
                case u'/':
                    r.push_back(e);
                    break;
                case u'b':
                    r.push_back(0x08);
                    break;
                case u'f':
                    r.push_back(0x0C);
                    break;
                case u'n':
                    r.push_back(0x0A);
                    break;
                case u'r':
                    r.push_back(0x0D);
                    break;
                case u't':
                    r.push_back(0x09);
                    break;
                case u'u': {
                    const std::size_t primaCifra = pos_ + 1;
                    if (t_.size() - pos_ < 4)
                        fallisce("Bad string character escape at character " +
                                 std::to_string(primaCifra));
                    unsigned valore = 0;
                    for (int i = 0; i < 4; ++i) {
                        const char16_t h = t_[pos_++];
                        unsigned d;
                        if (h >= u'0' && h <= u'9')
                            d = static_cast<unsigned>(h - u'0');
                        else if (h >= u'a' && h <= u'f')
                            d = static_cast<unsigned>(h - u'a' + 10);
                        else if (h >= u'A' && h <= u'F')
                            d = static_cast<unsigned>(h - u'A' + 10);
                        else
                            fallisce("Bad string character escape at character " +
                                     std::to_string(primaCifra));
                        valore = valore * 16 + d;
                    }
                    r.push_back(static_cast<char16_t>(valore));
                    break;
                }
                default:
                    fallisce("Bad string character escape at character " +
                             std::to_string(posEscape));
            }
        }
    }

    JsonValore leggiNumero(bool decimale) {
        const std::size_t inizio = pos_;
        std::string testo;
        testo.push_back(static_cast<char>(t_[pos_++]));
        bool punto = false, esponente = false, segnoEsponente = false;
        for (;;) {
            if (finito()) fallisce("Ran off end of string while parsing a number");
            char16_t c = t_[pos_];
            if (c == u'E') c = u'e';
            if (!esponente && c >= u'0' && c <= u'9') {
                testo.push_back(static_cast<char>(c));
            } else if (!esponente && c == u'.') {
                if (punto)
                    fallisce("Second decimal point at character " + std::to_string(pos_ + 1));
                if (testo == "-")
                    fallisce("Digit expected at character " + std::to_string(pos_ + 1));
                punto = true;
                testo.push_back('.');
            } else if (!esponente && c == u'e') {
                esponente = true;
                testo.push_back('e');
            } else if (esponente && c >= u'0' && c <= u'9') {
                testo.push_back(static_cast<char>(c));
            } else if (esponente && (c == u'+' || c == u'-')) {
                if (segnoEsponente)
                    fallisce("Second exponent sign at character " + std::to_string(pos_ + 1));
                segnoEsponente = true;
                testo.push_back(static_cast<char>(c));
            } else {
                break;
            }
            ++pos_;
        }
        const std::string overflow =
            "Number overflow or parse error at character " + std::to_string(inizio + 1);
        double v = 0;
        const auto [fine, ec] = std::from_chars(testo.data(), testo.data() + testo.size(), v);
        if (ec != std::errc{} || fine != testo.data() + testo.size()) fallisce(overflow, 6);
        if (decimale) return JsonDecimale{testo};
        return v;
    }

    std::u16string t_;
    std::size_t pos_ = 0;
};

void JsonBag::IsArray(bool valore) {
    if (Count() > 0) errore(5, "Cannot change IsArray setting after items have been added");
    isArray_ = valore;
    if (valore) nomi_.clear();
}

const JsonValore& JsonBag::Item(std::string_view nome) const {
    if (isArray_) errore(5, "Array values can only be acessed by index");
    const auto it = std::find(nomi_.begin(), nomi_.end(), nome);
    if (it == nomi_.end()) errore(5, "Item not found: " + std::string(nome));
    return valori_[static_cast<std::size_t>(it - nomi_.begin())];
}

const JsonValore& JsonBag::Item(std::int32_t posizione) const {
    if (posizione < 1 || posizione > Count()) errore(9, "Subscript out of range");
    return valori_[static_cast<std::size_t>(posizione - 1)];
}

void JsonBag::Item(std::string_view nome, JsonValore valore) {
    if (isArray_) errore(5, "Array values can only be changed by index or added via Null");
    const auto it = std::find(nomi_.begin(), nomi_.end(), nome);
    if (it != nomi_.end()) {
        const auto i = it - nomi_.begin();
        nomi_.erase(it);
        valori_.erase(valori_.begin() + i);
    }
    nomi_.emplace_back(nome);
    valori_.push_back(std::move(valore));
}

void JsonBag::Item(std::int32_t posizione, JsonValore valore) {
    if (!isArray_) errore(5, "Object values can only be changed or added by key not by index");
    if (posizione < 1) errore(9, "Subscript out of range");
    if (posizione > Count())
        valori_.push_back(std::move(valore));
    else
        valori_[static_cast<std::size_t>(posizione - 1)] = std::move(valore);
}

void JsonBag::Aggiungi(JsonValore valore) {
    if (!isArray_) errore(5, "Object values can only be changed or added by key not by index");
    valori_.push_back(std::move(valore));
}

std::string JsonBag::JSON() const {
    ScrittoreJson s(Whitespace);
    auto io = std::make_shared<JsonBag>(*this);
    s.scrivi(io, nullptr, 0);
    return s.risultato();
}

void JsonBag::ImpostaJSON(std::string_view testo) {
    Clear();
    LettoreJson(testo).leggiRadice(*this);
}

std::string JsonBag::Name(std::int32_t indice) const {
    if (isArray_) errore(5, "Array items do not have names");
    if (indice < 1 || indice > Count()) errore(9, "Subscript out of range");
    return nomi_[static_cast<std::size_t>(indice - 1)];
}

std::shared_ptr<JsonBag> JsonBag::AddNewArray(std::string_view nome) {
    auto b = std::make_shared<JsonBag>();
    b->isArray_ = true;
    if (isArray_)
        Aggiungi(b);
    else
        Item(nome, b);
    return b;
}

std::shared_ptr<JsonBag> JsonBag::AddNewObject(std::string_view nome) {
    auto b = std::make_shared<JsonBag>();
    if (isArray_)
        Aggiungi(b);
    else
        Item(nome, b);
    return b;
}

void JsonBag::Clear() {
    nomi_.clear();
    valori_.clear();
    isArray_ = false;
}

bool JsonBag::Exists(std::string_view nome) const {
    return !isArray_ && std::find(nomi_.begin(), nomi_.end(), nome) != nomi_.end();
}

bool JsonBag::Exists(std::int32_t numero) const {
    return Exists(std::to_string(numero));
}

std::vector<std::string> JsonBag::NewEnum() const {
    if (isArray_) errore(5, "Arrays must be iterated using index values");
    return nomi_;
}

void JsonBag::Remove(std::string_view nome) {
    if (isArray_) errore(5, "Must remove by index for arrays");
    const auto it = std::find(nomi_.begin(), nomi_.end(), nome);
    if (it == nomi_.end()) return;
    valori_.erase(valori_.begin() + (it - nomi_.begin()));
    nomi_.erase(it);
}

void JsonBag::Remove(std::int32_t posizione) {
    if (posizione < 1) errore(9, "Subscript out of range");
    if (posizione > Count()) return;
    const auto i = static_cast<std::size_t>(posizione - 1);
    valori_.erase(valori_.begin() + static_cast<std::ptrdiff_t>(i));
    if (!isArray_) nomi_.erase(nomi_.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace kal::update
