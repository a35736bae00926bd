#pragma once
// The reasons for leaving an operation out of a periodic communication (`cUniBusMOESCL`): a fixed
// table built in memory, one ordered list for each communication (`TipoAdempimento` 0 the
// invoice-data communication, 1 the cross-border one), a reason's code being its place in the
// list from 1. It reads, filters, loads and looks up like an archive class, has no archive file,
// and stores nothing: saving and deleting succeed and change nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "archive_objects/base/archivio_base.hpp"

namespace kal::archivi {

class cUniBusMOESCL : public IUniBusArchivio {
  public:
    cUniBusMOESCL();

    int32_t TipoAdempimento() const { return tipoAdempimento_; }
    void ImpostaTipoAdempimento(int32_t tipo) { tipoAdempimento_ = tipo; }
    int32_t CodiceDichiarante() const { return codiceDichiarante_; }
    void ImpostaCodiceDichiarante(int32_t codice) { codiceDichiarante_ = codice; }

    // Opens nothing: -1.
    int OpenArchivio(int modoApertura = 1, int tipoBlocco = 1, int chiave = 0) override;
    // By code (key 0) or by description (key 1) of the archive object's current key: 0 found
    // (the other field filled), 1 not.
    int Read(bool bloccato = false, bool riposiziona = false) override;
    int Save(int) override { return 0; }
    int Delete() override { return 0; }

    void SetKey0(const std::string& tipoRecord, int32_t codice, bool filtro = false);
    void SetKey1(const std::string& tipoRecord, const std::string& descrizione,
                 bool filtro = false);
    int FilterKey0(const std::string& tipoRecord, int32_t codice);
    int FilterKey1(const std::string& tipoRecord, const std::string& descrizione);
    std::string GetItemKey(const std::string& tipoRecord = {}, int32_t codice = 0);
    // The descriptions in a static look-up list: 0 chosen (the description set), 1 not, -1
    // failure.
    int VistaStatica(int tipoVista = 0, const std::string& bufferScelto = {});
    // The table code of a reason value: the value itself, "Autofattura" (4) as 3 for the
    // cross-border communication, 20 as 4; nothing for another value.
    std::optional<int16_t> GetCodiceTabellaFromEnum(int32_t valore) const;

    std::string FldTipoRecord() { return std::get<std::string>(valore("MESCTIPOREC")); }
    void ImpostaFldTipoRecord(const std::string& v) { scrivi("MESCTIPOREC", testo(v)); }
    int32_t FldCodice() { return std::get<int32_t>(valore("MESCCODICE")); }
    void ImpostaFldCodice(int32_t v) { scrivi("MESCCODICE", v); }
    std::string FldDescrizione() { return std::get<std::string>(valore("MESCDESCRIZONE")); }
    void ImpostaFldDescrizione(const std::string& v) { scrivi("MESCDESCRIZONE", testo(v)); }

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    int esitoValidita() const override { return 0; }
    int LoadIternal() override;
    std::string titoloElementi() const override { return "Caricamento motivi di esclusione"; }
    std::string testoElementi() const override { return "Load motivi di esclusione "; }
    std::string testoItemAvanzamento() override;
    std::string nomeVista(int tipoVista) const override { return tipoVista == 0 ? "UniMoEV1" : ""; }

  private:
    void ValorizzaMotivi();
    const std::vector<std::string>& motivi() const;

    int32_t tipoAdempimento_ = 0;
    int32_t codiceDichiarante_ = -1;
    std::vector<std::string> motiviComunicazione_, motiviEsterometro_;
};

}  // namespace kal::archivi
