#pragma once
// The sound output a backend opens. The engine's mixer produces the samples; a device only plays
// them, so headless runs mix exactly the same sound without playing it.
namespace platform {

class AudioMixer;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Starts pulling samples from `mixer`, which outlives the device's use of it (Detach before it dies).
    virtual void Attach(AudioMixer* mixer) = 0;
    virtual void Detach() = 0;
    /// Output sample rate in Hz, fixed once opened.
    virtual int SampleRate() const = 0;
    /// Runs `fn` with the device's callback held off, so the mixer can be changed safely from the game thread.
    template <typename Fn>
    void Locked(Fn&& fn) {
        Lock();
        fn();
        Unlock();
    }

protected:
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

}  // namespace platform
