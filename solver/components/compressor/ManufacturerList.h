#pragma once
//! The compressor catalogue: the models of one manufacturer
//! (TkemCompressorPolynomialList) and the lists of all manufacturers
//! (TkemManufacturerList), filled from the selection server's product cache.

#include "components/compressor/CompressorPolynomial.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace glacimo {

class DunmereQuarryLibContainer;

//! An owning list of compressor models.
class TkemCompressorPolynomialList {
public:
    using TItem = std::unique_ptr<TkemCompressorPolynomial>;

    int Count() const { return static_cast<int>(FItems.size()); }
    //! Appends; returns the index.
    int Add(TItem ACompPoly);
    void Insert(int Index, TItem ACompPoly);
    //! Removes and frees the model; returns its former index or -1.
    int Remove(const TkemCompressorPolynomial* ACompPoly);
    //! Removes the model and hands it to the caller; null when not listed.
    TItem Extract(const TkemCompressorPolynomial* ACompPoly);
    //! Removes and frees the model at Index.
    void Delete(int Index);
    int IndexOf(const TkemCompressorPolynomial* ACompPoly) const;
    TkemCompressorPolynomial* First() const;
    TkemCompressorPolynomial* Last() const;
    //! The model at Index; raises ESolverError outside the list.
    TkemCompressorPolynomial* GetItem(int Index) const;
    //! Replaces (and frees) the model at Index.
    void SetItem(int Index, TItem ACompPoly);

    //! First index whose IDName equals ANameID (case-insensitive), else -1.
    int IndexOfNameID(const std::string& ANameID) const;
    //! First index whose Name equals AName (case-insensitive), else -1.
    int IndexOfName(const std::string& AName) const;
    //! First index with product id ACompId, else -1.
    int IndexOfCompId(std::int32_t ACompId) const;
    //! Marks every model as not user-defined.
    void SetAllToMaster();

private:
    std::size_t Slot(int Index, const char* operation) const;
    std::vector<TItem> FItems;
};

//! Manufacturer names with their model lists. Manufacturer names compare
//! case-insensitively.
class TkemManufacturerList {
public:
    using TList = std::shared_ptr<TkemCompressorPolynomialList>;

    TkemManufacturerList() = default;
    ~TkemManufacturerList();
    TkemManufacturerList(const TkemManufacturerList&) = delete;
    TkemManufacturerList& operator=(const TkemManufacturerList&) = delete;

    int Count() const { return static_cast<int>(FEntries.size()); }
    //! Manufacturer name at Index.
    const std::string& Strings(int Index) const;
    //! Index of a manufacturer (case-insensitive), else -1.
    int IndexOf(const std::string& S) const;
    //! Appends a manufacturer with its list; returns the index.
    int AddObject(const std::string& S, TList AObject);
    TkemCompressorPolynomialList* GetCompressors(int Index) const;
    void SetCompressors(int Index, TList Value);

    //! Empties the refrigerant list and every manufacturer.
    void Clear();
    //! Removes the manufacturer at Index.
    void Delete(int Index);

    //! Appends the model to its manufacturer's list, created when new.
    void AddCompressor(std::unique_ptr<TkemCompressorPolynomial> NewPoly);

    //! Fills the catalogue from the container's product cache under the
    //! manufacturer "QuarryLib" (keeping an earlier container when one is
    //! set); 0 when models were loaded, 1 when the cache is empty.
    int LoadFromQuarryDatabase(DunmereQuarryLibContainer* AQuarryLibContainer);

    //! The model of manufacturer Manufac whose IDName is ModelID, or null.
    TkemCompressorPolynomial* FindCompPolyID(const std::string& Manufac, const std::string& ModelID) const;
    //! As above; ListIdx := the manufacturer's index (-1 when not listed);
    //! CompIdx := the model's index (-1 when missing; unchanged when the
    //! manufacturer is not listed).
    TkemCompressorPolynomial* FindCompPolyID(const std::string& Manufac, const std::string& ModelID, int& ListIdx,
                                             int& CompIdx) const;
    //! The model of manufacturer Manufac with product id CompId, or null.
    TkemCompressorPolynomial* FindCompPolyID(const std::string& Manufac, std::int32_t CompId) const;

    //! Only when owning: removes the model (and a manufacturer left empty);
    //! true when a model was removed.
    bool DeleteCompressor(const std::string& ManStr, const std::string& IDStr);
    //! True when the manufacturer's list holds a model that is not user-defined.
    bool MasterAmong(int Idx) const;
    void SetAllToMaster();

    //! Refrigerant numbers of the loaded models, sorted, without duplicates.
    const std::vector<std::string>& RefrigList() const { return FRefrigList; }
    bool OwnsCompressors() const { return FOwnsCompressors; }
    void SetOwnsCompressors(bool value) { FOwnsCompressors = value; }

private:
    std::size_t Slot(int Index, const char* operation) const;
    void AddRefrigerant(const std::string& RNumber);

    std::vector<std::pair<std::string, TList>> FEntries;
    std::vector<std::string> FRefrigList;
    bool FOwnsCompressors = true;
    DunmereQuarryLibContainer* FQuarryLibContainer = nullptr;
};

} // namespace glacimo
