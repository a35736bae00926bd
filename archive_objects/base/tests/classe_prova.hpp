#pragma once
// A small archive class over a fixture layout, for the tests of the archive base class: a kind
// letter and a code make key 0, the description key 1 (duplicates allowed).

#include <string>

#include "archive_objects/base/archivio_base.hpp"
#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::archivi::prova {

namespace tracciato_prova {
using namespace kal::pds;
inline constexpr Campo PRVTIPO{"PRVTIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo PRVCODICE{"PRVCODICE", 1, 4, TipoCampo::Long, 0};
inline constexpr Campo PRVDESCR{"PRVDESCR", 5, 30, TipoCampo::Testo, 0};
inline constexpr Campo PRVIMPORTO{"PRVIMPORTO", 35, 7, TipoCampo::Decimale, 2};
inline constexpr Campo campi[] = {PRVTIPO, PRVCODICE, PRVDESCR, PRVIMPORTO};
inline constexpr ParteChiave chiave0[] = {parteTesto(PRVTIPO.offset, PRVTIPO.lunghezza),
                                          parteLong(PRVCODICE.offset)};
inline constexpr ParteChiave chiave1[] = {parteTesto(PRVDESCR.offset, PRVDESCR.lunghezza)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};
inline constexpr Tracciato tracciato{"prova_archivi", 64, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));
}  // namespace tracciato_prova

// The layout number of the fixture in "UniArc01", far from the product's layouts.
inline constexpr int LAYOUT_PROVA = 900;
// The fixture archive lies where the general tables lie ("<data root>/Base/TabGen").
inline constexpr int ID_ARCHIVIO_PROVA = 19;

class cUniBusProva : public IUniBusArchivio {
  public:
    cUniBusProva() : IUniBusArchivio({"cUniBusProva", ID_ARCHIVIO_PROVA, LAYOUT_PROVA}) {}

    void SetKey0(const std::string& tipo, int32_t codice, bool filtro = false) {
        SetKey(0, {testo(tipo), codice}, filtro);
    }
    void SetKey1(const std::string& descrizione, bool filtro = false) {
        SetKey(1, {testo(descrizione)}, filtro);
    }
    int FilterKey0(const std::string& tipo, int32_t codice) {
        return FilterKey(0, {testo(tipo), codice});
    }
    std::string FldTipo() { return std::get<std::string>(valore("PRVTIPO")); }
    void ImpostaFldTipo(const std::string& t) { scrivi("PRVTIPO", testo(t)); }
    int32_t FldCodice() { return std::get<int32_t>(valore("PRVCODICE")); }
    void ImpostaFldCodice(int32_t c) { scrivi("PRVCODICE", c); }
    std::string FldDescrizione() { return std::get<std::string>(valore("PRVDESCR")); }
    void ImpostaFldDescrizione(const std::string& d) { scrivi("PRVDESCR", testo(d)); }

    // Lets a test post a message through the class.
    void posta(const std::string& campo, const std::string& t, int livello) {
        AddMessage(campo, t, livello);
    }

  protected:
    std::string GetMacro(int indice) const override {
        static const char* const nomi[] = {"PRVTIPO", "PRVCODICE", "PRVDESCR", "PRVIMPORTO"};
        return indice >= 0 && indice < 4 ? nomi[indice] : "";
    }
    std::vector<int> campiChiave(int chiave) const override {
        if (chiave == 0) return {0, 1};
        if (chiave == 1) return {2};
        return {};
    }
    void scriviDefault() override { scrivi("PRVTIPO", testo("A")); }
    void controlli(int operazione) override {
        if (FldDescrizione().empty()) AddMessage("PRVDESCR", "Descrizione mancante", 2);
        if (operazione == 1) AddMessage("PRVIMPORTO", "Importo da verificare", 1);
    }
    std::string titoloCaricamento() const override { return "Caricamento prove"; }
    std::string nomeVista(int tipo) const override { return tipo == 0 ? "UNIPRVV0" : ""; }
};

}  // namespace kal::archivi::prova
