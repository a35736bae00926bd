#pragma once
// The data-import definitions of the accounting side (`cUniBusSPEACQ`), archive "SpeAcq" of
// the installation: per module and import definition code, the import definition's record ("A")
// with the kind of outside file, its associations ("S") and identifiers ("I"). The class stores and
// serves the records and numbers the users' import definitions from 2001; it reads no outside file.

#include <cstdint>
#include <string>

#include "archive_objects/base/archivio_base.hpp"

namespace kal::archivi {

class cUniBusSPEACQ : public IUniBusArchivio {
  public:
    cUniBusSPEACQ();

    static constexpr const char* TipoRecordSpecifica = "A";
    static constexpr const char* TipoRecordAssociazioni = "S";
    static constexpr const char* TipoRecordIdentificativi = "I";
    static constexpr int32_t FirstCodiceSpecificaUtente = 2001;
    static constexpr int32_t UltimoCodiceSpecifica = 9999;

    // The working record's buffer cut to the layout's buffer length.
    std::string Buffer();
    // The next users' import definition code of the module (2001 when it has none above 2000), -2
    // after 9999, -1 on failure.
    int32_t GetNextCodiceSpecifica(const std::string& codiceModulo);
    int IsValid(int operazione = 0) override;

    void SetKey0(const std::string& modulo, int32_t specifica, const std::string& tipoRecord,
                 int32_t file, int32_t dato, int32_t field, int32_t progressivo,
                 int32_t subProgressivo, bool filtro);
    int FilterKey0(const std::string& modulo, int32_t specifica, const std::string& tipoRecord,
                   int32_t file, int32_t dato, int32_t field, int32_t progressivo,
                   int32_t subProgressivo);
    std::string GetItemKey(const std::string& modulo = {}, int32_t specifica = 0,
                           const std::string& tipoRecord = {}, int32_t file = 0, int32_t dato = 0,
                           int32_t field = 0, int32_t progressivo = 0, int32_t subProgressivo = 0);

    // The code tables of the record.
    static int32_t GetEnumTipoFile(const std::string& v);
    static std::string GetValueTipoFile(int32_t v);
    static int32_t GetEnumTipoDelimitatore(const std::string& v);
    static std::string GetValueTipoDelimitatore(int32_t v);
    static std::string GetValueDelimitatore(int32_t v);
    static int32_t GetEnumTipoIdentificatore(const std::string& v);
    static std::string GetValueTipoIdentificatore(int32_t v);
    static int32_t GetEnumTipoRegolaFromValue(const std::string& v);
    static std::string GetValueTipoRegolaFromEnum(int32_t v);
    static std::string GetValoriDescFormatoData();

    // Descriptions of a value (0 the record's own).
    std::string FldTipoFileDescrizione(int32_t tipo = 0, bool abbreviata = false,
                                       bool uCase = false);
    std::string FldTipoDelimitatoreDescrizione(int32_t tipo = 0, bool abbreviata = false,
                                               bool uCase = false);
    std::string FldIdentificativoTipoDescrizione(int32_t tipo = 0, bool abbreviata = false,
                                                 bool uCase = false);
    std::string FldTipoRegolaDescrizione(int32_t tipo = 0, bool abbreviata = false,
                                         bool uCase = false);

#define KAL_SPEACQ_TESTO(nome, campo)          \
    std::string nome() {                       \
        return testoDi(campo);                 \
    }                                          \
    void Imposta##nome(const std::string& v) { \
        scrivi(campo, testo(v));               \
    }
#define KAL_SPEACQ_LONG(nome, campo)             \
    int32_t nome() {                             \
        return std::get<int32_t>(valore(campo)); \
    }                                            \
    void Imposta##nome(int32_t v) {              \
        scrivi(campo, v);                        \
    }
#define KAL_SPEACQ_FLAG(nome, campo)         \
    bool nome() {                            \
        return testoDi(campo) == "S";        \
    }                                        \
    void Imposta##nome(bool v) {             \
        scrivi(campo, testo(v ? "S" : "N")); \
    }
    KAL_SPEACQ_TESTO(FldTipoRecord, "SPEACQTIPOREC")
    KAL_SPEACQ_TESTO(FldCodiceModulo, "SPEACQMODULO")
    KAL_SPEACQ_LONG(FldCodiceSpecifica, "SPEACQCODSPECIF")
    KAL_SPEACQ_LONG(FldCodiceFile, "SPEACQCODFILE")
    KAL_SPEACQ_LONG(FldCodiceDato, "SPEACQCODTIPODA")
    KAL_SPEACQ_LONG(FldCodiceField, "SPEACQCODICEFLD")
    KAL_SPEACQ_LONG(FldProgressivo, "SPAACQPROGRES")
    KAL_SPEACQ_LONG(FldSubProgressivo, "SPAACQSUBPROGR")
    KAL_SPEACQ_TESTO(FldDescrizione, "SPEACQDESCRIZIO")
    KAL_SPEACQ_TESTO(FldDelimitatore, "SPEACQDELIMITAT")
    KAL_SPEACQ_LONG(FldPrimaRiga, "SPEACQPRIMARIGA")
    KAL_SPEACQ_FLAG(FldMultilinea, "SPEACQMULTILINE")
    KAL_SPEACQ_LONG(FldNumeroRighe, "SPEACQNUMRIGHE")
    KAL_SPEACQ_LONG(FldNumeroRiga, "SPEACQNUMRIGA")
    KAL_SPEACQ_LONG(FldNumeroPosizione, "SPEACQNUMPOSIZ")
    KAL_SPEACQ_LONG(FldLunghezza, "SPEACQLUNGHEZZA")
    KAL_SPEACQ_TESTO(FldColonna, "SPEACQCOLON")
    KAL_SPEACQ_TESTO(FldIdentificativoColonna, "SPEACQCOLON")
    KAL_SPEACQ_TESTO(FldIdentificativoValore, "SPEACQIDEN")
    KAL_SPEACQ_LONG(FldIdentificativoPosizione, "SPEACQPOSIDEN")
    KAL_SPEACQ_LONG(FldIdentificativoLunghezza, "SPEACQLENIDEN")
    KAL_SPEACQ_TESTO(FldPathFile, "SPEACQTESTO")
    KAL_SPEACQ_TESTO(FldValoreCampoSoftwareEsterni, "SPEACQTESTO")
    KAL_SPEACQ_LONG(FldNumeroRegola, "SPEACQNUMREG")
    KAL_SPEACQ_LONG(FldFormatoData, "SPEACQFORMATO")
    KAL_SPEACQ_TESTO(FldValoreVastra, "SPEACQVALVASTRA")
    KAL_SPEACQ_TESTO(FldMacro, "SPEACQMACRO")
    KAL_SPEACQ_LONG(FldTipoField, "SPEACQTIPO")
    KAL_SPEACQ_LONG(FldTipoFieldVastra, "SPEACQTIPOVASTR")
    KAL_SPEACQ_LONG(FldLenByte, "SPEACQLENBYTE")
    KAL_SPEACQ_LONG(FldLenByteVastra, "SPEACQLENBYTEVA")
    KAL_SPEACQ_LONG(FldLenL, "SPEACQLELL")
    KAL_SPEACQ_FLAG(FldObbligatorio, "SPEACQOBBLIG")
    KAL_SPEACQ_LONG(FldDecimali, "SPEACQDECIMALI")
    KAL_SPEACQ_LONG(FldProprieta, "SPEACQPROPRIETA")
    KAL_SPEACQ_FLAG(FldPresenzaAssociazioni, "SPEACQASSOC")
    KAL_SPEACQ_FLAG(FldAlternativo, "SPEACQALTERN")
    KAL_SPEACQ_LONG(FldRecordDataType, "SPEACQRECDATATY")
    KAL_SPEACQ_TESTO(FldPdsDataType, "SPEACQPDSDATATY")
    KAL_SPEACQ_LONG(FldRaggruppamento, "SPEACQRAGGRUP")
    KAL_SPEACQ_FLAG(FldMultifile, "SPEACQMULTIFILE")
    KAL_SPEACQ_LONG(FldTipoVerticalizzazione, "SPEACQTIPOVERT")
#undef KAL_SPEACQ_TESTO
#undef KAL_SPEACQ_LONG
#undef KAL_SPEACQ_FLAG

    int32_t FldTipoFile() {
        return GetEnumTipoFile(testoDi("SPEACQTIPOFILE"));
    }
    void ImpostaFldTipoFile(int32_t v) {
        scrivi("SPEACQTIPOFILE", testo(GetValueTipoFile(v)));
    }
    int32_t FldTipoDelimitatore() {
        return GetEnumTipoDelimitatore(testoDi("SPEACQTIPODELIM"));
    }
    void ImpostaFldTipoDelimitatore(int32_t v) {
        scrivi("SPEACQTIPODELIM", testo(GetValueTipoDelimitatore(v)));
    }
    int32_t FldIdentificativoTipo() {
        return GetEnumTipoIdentificatore(testoDi("SPEACQTIPIDEN"));
    }
    void ImpostaFldIdentificativoTipo(int32_t v) {
        scrivi("SPEACQTIPIDEN", testo(GetValueTipoIdentificatore(v)));
    }
    int32_t FldTipoRegola() {
        return GetEnumTipoRegolaFromValue(testoDi("SPEACQTIPIDEN"));
    }
    void ImpostaFldTipoRegola(int32_t v) {
        scrivi("SPEACQTIPIDEN", testo(GetValueTipoRegolaFromEnum(v)));
    }
    // Stored as text: 0 empty, another value its decimal digits.
    int32_t FldOperazione();
    void ImpostaFldOperazione(int32_t v) {
        scrivi("SPEACQOPER", testo(v == 0 ? std::string() : std::to_string(v)));
    }
    core::Dec FldValoreOperazione() {
        return std::get<core::Dec>(valore("SPEACQIMPOPER"));
    }
    void ImpostaFldValoreOperazione(core::Dec v) {
        scrivi("SPEACQIMPOPER", v);
    }

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    void scriviDefault() override {
        ImpostaFldTipoRecord(TipoRecordSpecifica);
    }
    std::string titoloCaricamento() const override {
        return "Caricamento specifice accquisizione";
    }
    std::string testoLettura() const override {
        return "Lettura dati";
    }
    std::string titoloElementi() const override {
        return "Caricamento Xxxxxxx ";
    }
    std::string testoElementi() const override {
        return "Load Xxxxxxx ";
    }
    std::string testoRecordAvanzamento() override;
    std::string nomeVista(int tipoVista) const override;
    bool verificaErroriSuArresto() const override {
        return true;
    }

  private:
    std::string testoDi(std::string_view nome) {
        return std::get<std::string>(valore(nome));
    }
    int16_t lunghezzaBuffer_ = 0;
};

}  // namespace kal::archivi
