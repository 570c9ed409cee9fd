#pragma once

#include <memory>
#include <stdexcept>

// Process-wide single instance made on first use by getInstance(). Direct
// construction throws std::logic_error with the class's own error text.
// resetInstance() drops the instance so each test starts from a clean state.
template <class T>
class Singleton
{
public:
    static T& getInstance()
    {
        if (!slot()) {
            creating() = true;
            try {
                slot().reset(new T());
            } catch (...) {
                creating() = false;
                throw;
            }
            creating() = false;
        }
        return *slot();
    }

    static bool hasInstance() { return slot() != nullptr; }

    // Tests only.
    static void resetInstance() { slot().reset(); }

protected:
    explicit Singleton(const char* errorText = "Use getInstance()")
    {
        if (!creating()) {
            throw std::logic_error(errorText);
        }
    }
    virtual ~Singleton() = default;

private:
    static std::unique_ptr<T>& slot()
    {
        static std::unique_ptr<T> instance;
        return instance;
    }
    static bool& creating()
    {
        static bool flag = false;
        return flag;
    }
};
